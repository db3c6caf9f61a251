#pragma once
// State numbers and constants of the fire mountain (stage 25, game type 4): the act
// dungeons' states 0 to 11, then the boss pause and the regroup.
#include "stages/ingame_abstract/act_dungeon/act_dungeon_enum.h"

namespace vesk::stages::dungeon_fire_mountain {

struct dungeon_fire_mountain_enum : ingame_abstract::act_dungeon::act_dungeon_enum {
  static constexpr int STATE_BOSS_READY = 12;
  static constexpr int STATE_RESET_FORMATION = 13;
  static constexpr int STATE_END = 14;
};

}  // namespace vesk::stages::dungeon_fire_mountain
