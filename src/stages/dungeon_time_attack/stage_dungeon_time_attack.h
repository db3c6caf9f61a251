#pragma once
// TODO: stand-in for the time attack battle: an empty stage that arrives and leaves; its screen,
// brain and contents are not built yet.
#include "stages/stage_stand_in.h"

namespace vesk::stages::dungeon_time_attack {

class stage_dungeon_time_attack : public stage_stand_in {
 public:
  static std::shared_ptr<stage_dungeon_time_attack> create() {
    return platform::make_node<stage_dungeon_time_attack>();
  }

 protected:
  stage_dungeon_time_attack() : stage_stand_in("stage_dungeon_time_attack", 1) {}
};

}  // namespace vesk::stages::dungeon_time_attack
