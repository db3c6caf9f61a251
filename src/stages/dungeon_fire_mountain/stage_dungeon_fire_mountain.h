#pragma once
// TODO: stand-in for the fire mountain battle: an empty stage that arrives and leaves; its screen,
// brain and contents are not built yet.
#include "stages/stage_stand_in.h"

namespace vesk::stages::dungeon_fire_mountain {

class stage_dungeon_fire_mountain : public stage_stand_in {
 public:
  static std::shared_ptr<stage_dungeon_fire_mountain> create() {
    return platform::make_node<stage_dungeon_fire_mountain>();
  }

 protected:
  stage_dungeon_fire_mountain() : stage_stand_in("stage_dungeon_fire_mountain", 1) {}
};

}  // namespace vesk::stages::dungeon_fire_mountain
