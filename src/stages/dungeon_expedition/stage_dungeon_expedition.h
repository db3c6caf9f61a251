#pragma once
// TODO: stand-in for an expedition battle: an empty stage that arrives and leaves; its screen,
// brain and contents are not built yet.
#include "stages/stage_stand_in.h"

namespace vesk::stages::dungeon_expedition {

class stage_dungeon_expedition : public stage_stand_in {
 public:
  static std::shared_ptr<stage_dungeon_expedition> create() { return platform::make_node<stage_dungeon_expedition>(); }

 protected:
  stage_dungeon_expedition() : stage_stand_in("stage_dungeon_expedition", 1) {}
};

}  // namespace vesk::stages::dungeon_expedition
