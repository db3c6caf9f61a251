#pragma once
// State numbers and constants of the main progression dungeon (stage 20).

namespace vesk::stages::dungeon_story {

struct dungeon_story_enum {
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
  static constexpr int STATE_TUTO = 15;
  static constexpr int STATE_STAGE_CLEAR_MOVE_BACK = 16;
  static constexpr int STATE_RESET_FORMATION = 17;
  static constexpr int STATE_TUTO_RESET_FORMATION = 18;
  static constexpr int STATE_END = 19;

  // Running speed, pixels per battle second.
  static constexpr double RUN_VEL = 1000;
  // Start count above which the save is synced.
  static constexpr int PLAY_COUNT_FOR_SYNC = 30;
  // Best-ever stage the login repair writes into dungeon 20.
  static constexpr int MAX_STAGE = 2001;
};

}  // namespace vesk::stages::dungeon_story
