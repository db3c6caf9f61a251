#pragma once
// State numbers and constants of the infinity dungeon (stage 21): the normal
// dungeons' shared numbers, then its reset formation, with no tutorial states.
#include "stages/ingame_abstract/dungeon_normal/dungeon_normal_enum.h"

namespace vesk::stages::dungeon_infinity {

struct dungeon_infinity_enum : ingame_abstract::dungeon_normal::dungeon_normal_enum {
  static constexpr int STATE_RESET_FORMATION = 15;
  static constexpr int STATE_END = 16;
};

}  // namespace vesk::stages::dungeon_infinity
