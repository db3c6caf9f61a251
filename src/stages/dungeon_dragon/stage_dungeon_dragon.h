#pragma once
// TODO: stand-in for the dragon hunt battle: an empty stage that arrives and leaves; its screen,
// brain and contents are not built yet.
#include "stages/stage_stand_in.h"

namespace vesk::stages::dungeon_dragon {

class stage_dungeon_dragon : public stage_stand_in {
 public:
  static std::shared_ptr<stage_dungeon_dragon> create() { return platform::make_node<stage_dungeon_dragon>(); }

 protected:
  stage_dungeon_dragon() : stage_stand_in("stage_dungeon_dragon", 1) {}
};

}  // namespace vesk::stages::dungeon_dragon
