#pragma once
// Stage 26, the trial: three phases in one run (a horde, a black thunder to survive, up
// to two bosses beside the dragon) at the trial level (the current stage of dungeon 26's
// record, 1 to 6). Its own layers are the dragon room's background and field, the trial
// decoration (planet and onlooker) and its HUD; the main dungeon's decoration layers hold
// the skill background and the weather. The backgrounds never scroll. Built on every
// entry, disposed on leaving; runs follow one another through "event_next_stage".
#include <memory>

#include "stages/ingame_abstract/stage_ingame_abstract.h"

namespace vesk::stages::ingame_abstract::scene {
class field_scene;
class deco_btm_scene;
class deco_scene;
}  // namespace vesk::stages::ingame_abstract::scene

namespace vesk::stages::dungeon_trial {

class brain;
class game_data;
namespace scene {
class bg_scene;
class bg_deco_scene;
class ui_scene;
}  // namespace scene

class stage_dungeon_trial : public ingame_abstract::stage_ingame_abstract {
 public:
  static constexpr double SKY_POS_Y_MIN = 280;
  static constexpr double GROUND_POS_Y_MIN = 450;

  static std::shared_ptr<stage_dungeon_trial> create() { return platform::make_node<stage_dungeon_trial>(); }
  stage_dungeon_trial();
  ~stage_dungeon_trial() override;

  // HUD, player side, enemy side, bullets; the background stands still. False without a
  // controller.
  bool update_game(double in_elapsed, bool in_need_update_cooltime);
  bool update_ui_scene(double in_elapsed, bool in_need_update_cooltime) override;
  // Nothing before the layers exist; else the base reset, then the background,
  // decoration, HUD and front and bottom decoration layers.
  bool reset() override;
  void dispose() override;

  ingame_abstract::bg::bg_list_abstract* bg() const override;
  ingame_abstract::bg_deco::bg_deco_list_abstract* bg_deco() const override;
  ingame_abstract::field::field_list_abstract* field() const override;
  obj::effect::ui::skill_bg_effect::skill_bg_effect* skill_bg_effect() const override;

  dungeon_trial::brain* brain() const;
  dungeon_trial::game_data* game_data() const;
  scene::bg_scene* bg_scene() const { return bg_scene_.get(); }
  scene::bg_deco_scene* bg_deco_scene() const { return bg_deco_scene_.get(); }
  scene::ui_scene* ui_scene() const { return ui_scene_.get(); }
  ingame_abstract::scene::deco_btm_scene* deco_btm_scene() const { return deco_btm_scene_.get(); }
  ingame_abstract::scene::deco_scene* deco_scene() const { return deco_scene_.get(); }

 protected:
  void init() override;
  bool init_contents() override;
  bool init_brain() override;
  bool init_controller() override;
  bool check_complete_load() override;
  bool reset_rect_pos() override;
  // The base step, then the background expeditions stop while a run goes on.
  bool reset_after_show() override;

 private:
  std::shared_ptr<scene::bg_scene> bg_scene_;
  std::shared_ptr<scene::bg_deco_scene> bg_deco_scene_;
  std::shared_ptr<ingame_abstract::scene::field_scene> field_scene_;
  std::shared_ptr<scene::ui_scene> ui_scene_;
  std::shared_ptr<ingame_abstract::scene::deco_btm_scene> deco_btm_scene_;
  std::shared_ptr<ingame_abstract::scene::deco_scene> deco_scene_;
};

}  // namespace vesk::stages::dungeon_trial
