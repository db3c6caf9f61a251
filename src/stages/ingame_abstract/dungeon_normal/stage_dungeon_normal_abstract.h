#pragma once
// The stage base of the two normal dungeons (stage 20, the main progression, and
// stage 21, the infinity dungeon): both place the main progression's seven scene
// layers (sky, sky decoration, background effect, ground, UI with the bottom HUD and
// the words, skill background, front weather) at the same slots, answer the
// framework's getters from them and run the same battle frame. The layers are made
// when the basic assets have loaded and disposed with the stage; the kind makes its
// own brain and controller.
#include <memory>
#include <string>
#include <utility>

#include "stages/ingame_abstract/stage_dungeon_abstract.h"

namespace vesk::stages::ingame_abstract::scene {
class bg_scene;
class bg_deco_scene;
class bg_effect_scene;
class field_scene;
class ui_scene;
class deco_btm_scene;
class deco_scene;
}  // namespace vesk::stages::ingame_abstract::scene

namespace vesk::stages::ingame_abstract::dungeon_normal {

class stage_dungeon_normal_abstract : public stage_dungeon_abstract {
 public:
  bg::bg_list_abstract* bg() const override;
  bg_deco::bg_deco_list_abstract* bg_deco() const override;
  bg_effect::bg_effect_list_abstract* bg_effect() const override;
  field::field_list_abstract* field() const override;
  obj::effect::ui::skill_bg_effect::skill_bg_effect* skill_bg_effect() const override;
  // Nothing without the sky layer; else the base's reset, then the sky decoration, UI,
  // front weather and skill background layers in that order (the weather is asked
  // for after the new type is set).
  bool reset() override;
  // The stage's listeners off, the six own layers, then the base (which disposes the
  // UI layer it was handed).
  void dispose() override;

  ingame_abstract::scene::bg_scene* bg_scene() const { return bg_scene_.get(); }
  ingame_abstract::scene::bg_deco_scene* bg_deco_scene() const { return bg_deco_scene_.get(); }
  ingame_abstract::scene::bg_effect_scene* bg_effect_scene() const { return bg_effect_scene_.get(); }
  ingame_abstract::scene::ui_scene* ui_scene() const { return ui_scene_.get(); }
  ingame_abstract::scene::deco_btm_scene* deco_btm_scene() const { return deco_btm_scene_.get(); }
  ingame_abstract::scene::deco_scene* deco_scene() const { return deco_scene_.get(); }

 protected:
  // Sky band minimum y 230, ground band minimum y 400, the camera pass on the frame time;
  // in_clock: what the expedition's background clock does once the battle has started.
  explicit stage_dungeon_normal_abstract(std::string in_tag, expedition_clock in_clock = expedition_clock::keep)
      : stage_dungeon_abstract(std::move(in_tag), {.clock = in_clock, .land_time_factor = 1}) {}

  // The base's contents, then the layers in the order sky, sky decoration, background
  // effect, ground, UI, skill background, front weather, then the buff doll and the
  // load check.
  bool init_contents() override;
  // The UI layer (scene layer 14); a kind with its own bottom HUD makes its own.
  virtual std::shared_ptr<ingame_abstract::scene::ui_scene> make_ui_scene();

 private:
  std::shared_ptr<ingame_abstract::scene::bg_scene> bg_scene_;
  std::shared_ptr<ingame_abstract::scene::bg_deco_scene> bg_deco_scene_;
  std::shared_ptr<ingame_abstract::scene::bg_effect_scene> bg_effect_scene_;
  std::shared_ptr<ingame_abstract::scene::field_scene> field_scene_;
  std::shared_ptr<ingame_abstract::scene::ui_scene> ui_scene_;
  std::shared_ptr<ingame_abstract::scene::deco_btm_scene> deco_btm_scene_;
  std::shared_ptr<ingame_abstract::scene::deco_scene> deco_scene_;
};

}  // namespace vesk::stages::ingame_abstract::dungeon_normal
