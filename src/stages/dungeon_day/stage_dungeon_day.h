#pragma once
// Stage 22: a battle stage that adds nothing to the battle stage base. No game type
// maps to it and nothing switches to it.
#include <memory>

#include "stages/ingame_abstract/stage_ingame_abstract.h"

namespace vesk::stages::dungeon_day {

class stage_dungeon_day : public ingame_abstract::stage_ingame_abstract {
 public:
  stage_dungeon_day() : stage_ingame_abstract("stage_dungeon_day") {}
  static std::shared_ptr<stage_dungeon_day> create() { return platform::make_node<stage_dungeon_day>(); }
};

}  // namespace vesk::stages::dungeon_day
