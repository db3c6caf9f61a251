#pragma once
// Stage 20, the main progression dungeon: the heroine and her party run from stage to
// stage of the progression by themselves. The stage places its scenery layers, makes
// its brain and controller and runs one battle frame. Its seven scene layers (sky,
// sky decoration, background effect, ground, UI, skill background, front weather) are
// made when its atlases have loaded and disposed with it.
#include <memory>

#include "stages/ingame_abstract/stage_ingame_abstract.h"

namespace vesk::stages::dungeon_story {

class brain;
class game_data;
namespace scene {
class bg_scene;
class bg_deco_scene;
class bg_effect_scene;
class field_scene;
class ui_scene;
class deco_btm_scene;
class deco_scene;
}  // namespace scene

class stage_dungeon_story : public ingame_abstract::stage_ingame_abstract {
 public:
  stage_dungeon_story() : stage_ingame_abstract("stage_dungeon_story") {}
  static std::shared_ptr<stage_dungeon_story> create() { return platform::make_node<stage_dungeon_story>(); }

  // One battle frame: UI, both sides, bullets, background, background effects, camera.
  bool update_game(double in_elapsed, bool in_need_update_cooltime);
  bool update_bg(double in_elapsed) override;
  bool update_bg_effect(double in_elapsed) override;
  bool update_ui_scene(double in_elapsed, bool in_need_update_cooltime) override;
  ingame_abstract::bg::bg_list_abstract* bg() const override;
  ingame_abstract::bg_deco::bg_deco_list_abstract* bg_deco() const override;
  ingame_abstract::bg_effect::bg_effect_list_abstract* bg_effect() const override;
  ingame_abstract::field::field_list_abstract* field() const override;
  obj::effect::ui::skill_bg_effect::skill_bg_effect* skill_bg_effect() const override;
  // The base's reset, then the sky decoration, UI, front weather and skill background
  // layers in that order (the weather is asked for after the new type is set).
  bool reset() override;
  void dispose() override;

  dungeon_story::brain* brain() const;
  dungeon_story::game_data* game_data() const;
  scene::ui_scene* ui_scene() const { return ui_scene_.get(); }
  scene::bg_deco_scene* bg_deco_scene() const { return bg_deco_scene_.get(); }
  scene::deco_scene* deco_scene() const { return deco_scene_.get(); }

 protected:
  void init() override;
  bool init_brain() override;
  bool init_controller() override;
  bool init_contents() override;
  bool check_complete_load() override;
  bool reset_rect_pos() override;

 private:
  std::shared_ptr<scene::bg_scene> bg_scene_;
  std::shared_ptr<scene::bg_deco_scene> bg_deco_scene_;
  std::shared_ptr<scene::bg_effect_scene> bg_effect_scene_;
  std::shared_ptr<scene::field_scene> field_scene_;
  std::shared_ptr<scene::ui_scene> ui_scene_;
  std::shared_ptr<scene::deco_btm_scene> deco_btm_scene_;
  std::shared_ptr<scene::deco_scene> deco_scene_;
};

}  // namespace vesk::stages::dungeon_story
