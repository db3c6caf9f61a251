#pragma once
// State numbers and constants of the boss dungeon (stage 27, game type 6); it has no
// boss-ready state, so the regroup state is number 12.

namespace vesk::stages::dungeon_boss {

struct dungeon_boss_enum {
  static constexpr int STATE_START = 0;
  static constexpr int STATE_IDLE = 0;
  static constexpr int STATE_BATTLE = 1;
  static constexpr int STATE_MAKE_MONSTER = 2;
  static constexpr int STATE_BRIDGE = 3;
  static constexpr int STATE_RUN = 4;
  static constexpr int STATE_RESULT = 5;
  static constexpr int STATE_STAGE_CLEAR = 6;
  static constexpr int STATE_STAGE_CLEAR_MOVE = 7;
  static constexpr int STATE_STAGE_FAIL = 8;
  static constexpr int STATE_INTRO_RUN = 9;
  static constexpr int STATE_MONSTER_APPEAR = 10;
  static constexpr int STATE_MONSTER_APPEAR_MOVE = 11;
  static constexpr int STATE_RESET_FORMATION = 12;
  static constexpr int STATE_END = 13;

  // Walking and scrolling speed of the run states (px per game second).
  static constexpr double RUN_VEL = 1000;
  static constexpr int MAX_ACT = 5;
  // Declared with the act dungeons' layout; this dungeon reads neither.
  static constexpr double FLOOR_INTERVAL = 550;
  static constexpr double FIELD_START_Y = 920;

  // The dungeon record of the boss dungeon.
  static constexpr int DUNGEON_ID = 27;
};

}  // namespace vesk::stages::dungeon_boss
