#pragma once
// TODO: stand-in for the boss dungeon battle: an empty stage that arrives and leaves; its screen,
// brain and contents are not built yet.
#include "stages/stage_stand_in.h"

namespace vesk::stages::dungeon_boss {

class stage_dungeon_boss : public stage_stand_in {
 public:
  static std::shared_ptr<stage_dungeon_boss> create() { return platform::make_node<stage_dungeon_boss>(); }

 protected:
  stage_dungeon_boss() : stage_stand_in("stage_dungeon_boss", 1) {}
};

}  // namespace vesk::stages::dungeon_boss
