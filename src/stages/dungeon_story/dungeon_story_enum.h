#pragma once
// State numbers and constants of the main progression dungeon (stage 20): the normal
// dungeons' shared numbers, then its tutorial states, clear move back and reset
// formation.
#include "stages/ingame_abstract/dungeon_normal/dungeon_normal_enum.h"

namespace vesk::stages::dungeon_story {

struct dungeon_story_enum : ingame_abstract::dungeon_normal::dungeon_normal_enum {
  static constexpr int STATE_TUTO = 15;
  static constexpr int STATE_STAGE_CLEAR_MOVE_BACK = 16;
  static constexpr int STATE_RESET_FORMATION = 17;
  static constexpr int STATE_TUTO_RESET_FORMATION = 18;
  static constexpr int STATE_END = 19;

  // Best-ever stage the login repair writes into dungeon 20.
  static constexpr int MAX_STAGE = 2001;
};

}  // namespace vesk::stages::dungeon_story
