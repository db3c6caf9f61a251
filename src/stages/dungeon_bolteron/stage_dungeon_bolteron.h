#pragma once
// TODO: stand-in for the bolteron battle: an empty stage that arrives and leaves; its screen,
// brain and contents are not built yet.
#include "stages/stage_stand_in.h"

namespace vesk::stages::dungeon_bolteron {

class stage_dungeon_bolteron : public stage_stand_in {
 public:
  static std::shared_ptr<stage_dungeon_bolteron> create() { return platform::make_node<stage_dungeon_bolteron>(); }

 protected:
  stage_dungeon_bolteron() : stage_stand_in("stage_dungeon_bolteron", 1) {}
};

}  // namespace vesk::stages::dungeon_bolteron
