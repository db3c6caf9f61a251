#pragma once
// Stage 33, the time attack: the time-attack pet party, without the heroine, fights an
// endless line of acts against a clock of battle time; the act reached when the clock
// runs out is the run's distance. It draws the main dungeon's sky, sky decoration,
// background effect, ground, skill background and front weather layers and its own UI
// layer. Made once at start-up; its contents are built on every entry and disposed when
// it is left.
#include <memory>

#include "stages/ingame_abstract/stage_dungeon_abstract.h"

namespace vesk::stages::dungeon_time_attack {

class brain;
class game_data;
namespace scene {
class ui_scene;
}

class stage_dungeon_time_attack : public ingame_abstract::stage_dungeon_abstract {
 public:
  stage_dungeon_time_attack();
  static std::shared_ptr<stage_dungeon_time_attack> create() {
    return platform::make_node<stage_dungeon_time_attack>();
  }
  ~stage_dungeon_time_attack() override;

  // The base's frame, the remaining time, then the camera on twice the frame time.
  bool update_game(double in_elapsed, bool in_need_update_cooltime) override;
  // The remaining time and the distance on the bottom bar; false without it.
  bool update_time();
  bool update_distance();

  scene::ui_scene* ui_scene() const;
  dungeon_time_attack::brain* brain() const;
  dungeon_time_attack::game_data* game_data() const;

 protected:
  void init_parts() override;
  std::shared_ptr<ingame_abstract::scene::ui_scene_abstract> make_ui_layer() override;
};

}  // namespace vesk::stages::dungeon_time_attack
