#pragma once
// TODO: stand-in for the infinity dungeon battle: an empty stage that arrives and leaves; its screen,
// brain and contents are not built yet.
#include "stages/stage_stand_in.h"

namespace vesk::stages::dungeon_infinity {

class stage_dungeon_infinity : public stage_stand_in {
 public:
  static std::shared_ptr<stage_dungeon_infinity> create() { return platform::make_node<stage_dungeon_infinity>(); }

 protected:
  stage_dungeon_infinity() : stage_stand_in("stage_dungeon_infinity", 1) {}
};

}  // namespace vesk::stages::dungeon_infinity
