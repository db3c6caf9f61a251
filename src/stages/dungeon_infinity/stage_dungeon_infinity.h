#pragma once
// Stage 21, the infinity dungeon: the endless normal dungeon of 20 monsters a stage in
// two acts; a clear goes on to the next stage, a fail one stage back. The stage places
// the main progression's seven scene layers (sky, sky decoration, ground, skill
// background, background effect, front weather, UI with the bottom HUD and the words),
// makes its brain and controller and runs one battle frame.
#include <memory>

#include "stages/ingame_abstract/stage_ingame_abstract.h"

namespace vesk::stages::dungeon_infinity {

class brain;
class game_data;
}  // namespace vesk::stages::dungeon_infinity

namespace vesk::stages::dungeon_story::scene {
class bg_scene;
class bg_deco_scene;
class bg_effect_scene;
class field_scene;
class ui_scene;
class deco_btm_scene;
class deco_scene;
}  // namespace vesk::stages::dungeon_story::scene

namespace vesk::stages::dungeon_infinity {

class stage_dungeon_infinity : public ingame_abstract::stage_ingame_abstract {
 public:
  stage_dungeon_infinity() : stage_ingame_abstract("stage_dungeon_infinity") {}
  static std::shared_ptr<stage_dungeon_infinity> create() { return platform::make_node<stage_dungeon_infinity>(); }

  // One battle frame: UI, both sides, bullets, background, background effects, land.
  bool update_game(double in_elapsed, bool in_need_update_cooltime);
  bool update_ui_scene(double in_elapsed, bool in_need_update_cooltime) override;
  bool update_bg(double in_elapsed) override;
  bool update_bg_effect(double in_elapsed) override;
  ingame_abstract::bg::bg_list_abstract* bg() const override;
  ingame_abstract::bg_deco::bg_deco_list_abstract* bg_deco() const override;
  ingame_abstract::bg_effect::bg_effect_list_abstract* bg_effect() const override;
  ingame_abstract::field::field_list_abstract* field() const override;
  obj::effect::ui::skill_bg_effect::skill_bg_effect* skill_bg_effect() const override;
  // Nothing without the sky layer; else the base's reset, then the sky decoration, UI,
  // front weather and skill background layers in that order.
  bool reset() override;
  void dispose() override;

  dungeon_infinity::brain* brain() const;
  dungeon_infinity::game_data* game_data() const;
  dungeon_story::scene::bg_scene* bg_scene() const { return bg_scene_.get(); }
  dungeon_story::scene::bg_effect_scene* bg_effect_scene() const { return bg_effect_scene_.get(); }
  dungeon_story::scene::ui_scene* ui_scene() const { return ui_scene_.get(); }
  dungeon_story::scene::deco_btm_scene* deco_btm_scene() const { return deco_btm_scene_.get(); }
  dungeon_story::scene::deco_scene* deco_scene() const { return deco_scene_.get(); }

 protected:
  void init() override;
  bool init_brain() override;
  bool init_controller() override;
  bool init_contents() override;
  bool check_complete_load() override;
  bool reset_rect_pos() override;

 private:
  std::shared_ptr<dungeon_story::scene::bg_scene> bg_scene_;
  std::shared_ptr<dungeon_story::scene::bg_deco_scene> bg_deco_scene_;
  std::shared_ptr<dungeon_story::scene::bg_effect_scene> bg_effect_scene_;
  std::shared_ptr<dungeon_story::scene::field_scene> field_scene_;
  std::shared_ptr<dungeon_story::scene::ui_scene> ui_scene_;
  std::shared_ptr<dungeon_story::scene::deco_btm_scene> deco_btm_scene_;
  std::shared_ptr<dungeon_story::scene::deco_scene> deco_scene_;
};

}  // namespace vesk::stages::dungeon_infinity
