#pragma once
// State numbers and constants of the bolteron climb (stage 31): the normal dungeons'
// shared numbers, then its reset formation, with no tutorial states.
#include "stages/ingame_abstract/dungeon_normal/dungeon_normal_enum.h"

namespace vesk::stages::dungeon_bolteron {

struct dungeon_bolteron_enum : ingame_abstract::dungeon_normal::dungeon_normal_enum {
  static constexpr int STATE_RESET_FORMATION = 15;
  static constexpr int STATE_END = 16;
  // The last level; a clear of it stores 51 and leaves for the world.
  static constexpr int MAX_LV = 50;
  // The giant of every level (big monster 3) and the Drooby of the adds.
  static constexpr int INDEX_BOLTERON_GIANT = 3;
  // Level starts (next levels and restarts) between two save syncs.
  static constexpr int PLAY_COUNT_FOR_SYNC = 15;
  // How far right of their homes the wave and the giant begin their entry.
  static constexpr double OFFSET_START_POS_X = 1500;
};

}  // namespace vesk::stages::dungeon_bolteron
