#pragma once
// State numbers and constants of the boss dungeon (stage 27, game type 6): the act
// dungeons' states 0 to 11; it has no boss-ready state, so the regroup state is number 12.
#include "stages/ingame_abstract/act_dungeon/act_dungeon_enum.h"

namespace vesk::stages::dungeon_boss {

struct dungeon_boss_enum : ingame_abstract::act_dungeon::act_dungeon_enum {
  static constexpr int STATE_RESET_FORMATION = 12;
  static constexpr int STATE_END = 13;
};

}  // namespace vesk::stages::dungeon_boss
