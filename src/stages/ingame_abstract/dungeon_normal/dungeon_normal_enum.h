#pragma once
// The state numbers and constants the two normal dungeons (stage 20, the main
// progression, and stage 21, the infinity dungeon) number alike. Each dungeon's own
// enum derives from this one and adds the states only it has.

namespace vesk::stages::ingame_abstract::dungeon_normal {

struct dungeon_normal_enum {
  static constexpr int STATE_START = 0;
  static constexpr int STATE_IDLE = 0;
  static constexpr int STATE_BATTLE = 1;
  static constexpr int STATE_MAKE_MONSTER = 2;
  static constexpr int STATE_MONSTER_APPEAR = 3;
  static constexpr int STATE_BRIDGE = 4;
  static constexpr int STATE_RUN = 5;
  static constexpr int STATE_RESULT = 6;
  static constexpr int STATE_STAGE_CLEAR = 7;
  static constexpr int STATE_STAGE_CLEAR_MOVE = 8;
  static constexpr int STATE_STAGE_FAIL = 9;
  static constexpr int STATE_STAGE_FAIL_MOVE = 10;
  static constexpr int STATE_INTRO_RUN = 11;
  static constexpr int STATE_MONSTER_APPEAR_MOVE = 12;
  static constexpr int STATE_MONSTER_APPEAR_AGAIN = 13;
  static constexpr int STATE_BOSS_READY = 14;

  // Running speed, pixels per battle second.
  static constexpr double RUN_VEL = 1000;
  // Start count above which the save is synced.
  static constexpr int PLAY_COUNT_FOR_SYNC = 30;
};

}  // namespace vesk::stages::ingame_abstract::dungeon_normal
