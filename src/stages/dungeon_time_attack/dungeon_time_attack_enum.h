#pragma once
// State numbers and constants of the time attack (stage 33): a pets-only run against a
// clock of battle time, whose distance is the act reached.
namespace vesk::stages::dungeon_time_attack {

struct dungeon_time_attack_enum {
  static constexpr int STATE_START = 0;
  static constexpr int STATE_IDLE = 0;
  static constexpr int STATE_BATTLE = 1;
  static constexpr int STATE_MAKE_MONSTER = 2;
  static constexpr int STATE_MONSTER_APPEAR = 3;
  static constexpr int STATE_BRIDGE = 4;
  static constexpr int STATE_RUN = 5;
  static constexpr int STATE_RESULT = 6;
  static constexpr int STATE_INTRO_RUN = 7;
  static constexpr int STATE_MONSTER_APPEAR_MOVE = 8;
  static constexpr int STATE_MONSTER_APPEAR_AGAIN = 9;
  static constexpr int STATE_BOSS_READY = 10;
  static constexpr int STATE_END = 11;

  // Running speed (px per scaled second), seconds of battle per run and per paid add.
  static constexpr double RUN_VEL = 1000;
  static constexpr double TIME = 300;
  static constexpr double TIME_ADD = 60;

  static constexpr int DISTANCE_OFFSET = 10;
  static constexpr int REWARD_INDEX_MIN = 1;
  static constexpr int REWARD_INDEX_MAX = 20;
  static constexpr double NEW_RECORD_ADD_RATIO = 0.2;
  static constexpr int FREE_GAME_COUNT_MAX = 10;
};

}  // namespace vesk::stages::dungeon_time_attack
