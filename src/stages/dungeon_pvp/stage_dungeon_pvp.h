#pragma once
// TODO: stand-in for the PvP battle: an empty stage that arrives and leaves; its screen,
// brain and contents are not built yet.
#include "stages/stage_stand_in.h"

namespace vesk::stages::dungeon_pvp {

class stage_dungeon_pvp : public stage_stand_in {
 public:
  static std::shared_ptr<stage_dungeon_pvp> create() { return platform::make_node<stage_dungeon_pvp>(); }

 protected:
  stage_dungeon_pvp() : stage_stand_in("stage_dungeon_pvp", 1) {}
};

}  // namespace vesk::stages::dungeon_pvp
