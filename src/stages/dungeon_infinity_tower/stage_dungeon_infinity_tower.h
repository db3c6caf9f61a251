#pragma once
// TODO: stand-in for the infinity tower battle: an empty stage that arrives and leaves; its screen,
// brain and contents are not built yet.
#include "stages/stage_stand_in.h"

namespace vesk::stages::dungeon_infinity_tower {

class stage_dungeon_infinity_tower : public stage_stand_in {
 public:
  static std::shared_ptr<stage_dungeon_infinity_tower> create() {
    return platform::make_node<stage_dungeon_infinity_tower>();
  }

 protected:
  stage_dungeon_infinity_tower() : stage_stand_in("stage_dungeon_infinity_tower", 1) {}
};

}  // namespace vesk::stages::dungeon_infinity_tower
