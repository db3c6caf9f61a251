#pragma once
// Stage 23, the dragon hunt: the party against one dragon whose strength follows the
// hunt level (the current stage of dungeon 23's record, 1 to 31), in the dragon room
// with the dragon hunt's HUD. Built on every entry, disposed on leaving; hunts follow one
// another through "event_next_stage".
#include <memory>

#include "stages/ingame_abstract/dragon_room/stage_dragon_room_abstract.h"

namespace vesk::stages::dungeon_dragon {

class brain;
class game_data;
namespace scene {
class ui_scene;
}

class stage_dungeon_dragon : public ingame_abstract::dragon_room::stage_dragon_room_abstract {
 public:
  static constexpr double SKY_POS_Y_MIN = 260;
  static constexpr double GROUND_POS_Y_MIN = 430;

  static std::shared_ptr<stage_dungeon_dragon> create() { return platform::make_node<stage_dungeon_dragon>(); }
  stage_dungeon_dragon();
  ~stage_dungeon_dragon() override;

  dungeon_dragon::brain* brain() const;
  dungeon_dragon::game_data* game_data() const;
  scene::ui_scene* ui_scene() const;

 protected:
  void init_parts() override;
  std::shared_ptr<ingame_abstract::scene::ui_scene_abstract> make_ui_layer() override;
};

}  // namespace vesk::stages::dungeon_dragon
