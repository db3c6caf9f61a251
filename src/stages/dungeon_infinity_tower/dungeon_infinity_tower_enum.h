#pragma once
// State numbers and layout constants of the infinity tower (stage 24).
#include "logic/enums.h"

namespace vesk::stages::dungeon_infinity_tower {

struct dungeon_infinity_tower_enum {
  static constexpr int STATE_START = 0;
  static constexpr int STATE_IDLE = 0;
  static constexpr int STATE_BATTLE = 1;
  static constexpr int STATE_MAKE_MONSTER = 2;
  static constexpr int STATE_BRIDGE = 3;
  static constexpr int STATE_RESULT = 4;
  static constexpr int STATE_STAGE_CLEAR = 5;
  static constexpr int STATE_STAGE_CLEAR_MOVE = 6;
  static constexpr int STATE_STAGE_FAIL = 7;
  static constexpr int STATE_STAGE_FAIL_MOVE = 8;
  static constexpr int STATE_INTRO_RUN = 9;
  static constexpr int STATE_STAGE_MOVE = 10;
  static constexpr int STATE_END = 11;

  // Height of one floor: the distance between stacked strips and of one climb.
  static constexpr double FLOOR_INTERVAL = 650;
  // y of the lowest field slot.
  static constexpr double FIELD_START_Y = 1020;
  // y of the lowest background slot.
  static constexpr double BG_START_Y = 642;
  // Run-out speed after a clear or a loss (px/s).
  static constexpr double RUN_VEL = 1000;
  // Run-in speed at the start of a floor, and the climb's speed (px/s).
  static constexpr double INTRO_RUN_VEL = 500;

  // The enemies' home line.
  static double home_pos() { return 0.6 * logic::enums::WIDTH; }
};

}  // namespace vesk::stages::dungeon_infinity_tower
