#pragma once
// State numbers and constants of the fire mountain (stage 25, game type 4).

namespace vesk::stages::dungeon_fire_mountain {

struct dungeon_fire_mountain_enum {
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
  static constexpr int STATE_BOSS_READY = 12;
  static constexpr int STATE_RESET_FORMATION = 13;
  static constexpr int STATE_END = 14;

  // Walking and scrolling speed of the run states (px per game second).
  static constexpr double RUN_VEL = 1000;
  static constexpr int MAX_ACT = 5;
  // Declared with the act dungeons' layout; this dungeon reads neither.
  static constexpr double FLOOR_INTERVAL = 550;
  static constexpr double FIELD_START_Y = 920;

  // The dungeon record of the fire mountain.
  static constexpr int DUNGEON_ID = 25;
};

}  // namespace vesk::stages::dungeon_fire_mountain
