#pragma once
// Stage 33, the time attack: the time-attack pet party, without the heroine, fights an
// endless line of acts against a clock of battle time; the act reached when the clock
// runs out is the run's distance. It draws the main dungeon's sky, sky decoration,
// background effect, ground, skill background and front weather layers and its own UI
// layer. Made once at start-up; its contents are built on every entry and disposed when
// it is left.
#include <memory>

#include "stages/ingame_abstract/stage_dungeon_abstract.h"

namespace vesk::stages::ingame_abstract::scene {
class bg_scene;
class bg_deco_scene;
class bg_effect_scene;
class field_scene;
class deco_btm_scene;
class deco_scene;
}  // namespace vesk::stages::ingame_abstract::scene

namespace vesk::stages::dungeon_time_attack {

class brain;
class game_data;
namespace scene {
class ui_scene;
}

class stage_dungeon_time_attack : public ingame_abstract::stage_dungeon_abstract {
 public:
  stage_dungeon_time_attack() : stage_dungeon_abstract("stage_dungeon_time_attack", {}) {}
  static std::shared_ptr<stage_dungeon_time_attack> create() {
    return platform::make_node<stage_dungeon_time_attack>();
  }
  ~stage_dungeon_time_attack() override;

  // The base's frame, the remaining time, then the camera on twice the frame time.
  bool update_game(double in_elapsed, bool in_need_update_cooltime) override;
  // The remaining time and the distance on the bottom bar; false without it.
  bool update_time();
  bool update_distance();
  bool reset() override;
  void dispose() override;

  ingame_abstract::bg::bg_list_abstract* bg() const override;
  ingame_abstract::bg_deco::bg_deco_list_abstract* bg_deco() const override;
  ingame_abstract::bg_effect::bg_effect_list_abstract* bg_effect() const override;
  ingame_abstract::field::field_list_abstract* field() const override;
  obj::effect::ui::skill_bg_effect::skill_bg_effect* skill_bg_effect() const override;

  scene::ui_scene* ui_scene() const { return ui_scene_.get(); }
  dungeon_time_attack::brain* brain() const;
  dungeon_time_attack::game_data* game_data() const;

 protected:
  bool init_contents() override;
  bool init_brain() override;
  bool init_controller() override;

 private:
  std::shared_ptr<ingame_abstract::scene::bg_scene> bg_scene_;
  std::shared_ptr<ingame_abstract::scene::bg_deco_scene> bg_deco_scene_;
  std::shared_ptr<ingame_abstract::scene::bg_effect_scene> bg_effect_scene_;
  std::shared_ptr<ingame_abstract::scene::field_scene> field_scene_;
  std::shared_ptr<scene::ui_scene> ui_scene_;
  std::shared_ptr<ingame_abstract::scene::deco_btm_scene> deco_btm_scene_;
  std::shared_ptr<ingame_abstract::scene::deco_scene> deco_scene_;
};

}  // namespace vesk::stages::dungeon_time_attack
