#pragma once
// State numbers and constants every act dungeon shares (the fire mountain and the boss
// dungeon): states 0 to 11 are the same in each; a kind adds its own from 12 on and its
// STATE_END and STATE_RESET_FORMATION.

namespace vesk::stages::ingame_abstract::act_dungeon {

struct act_dungeon_enum {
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

  // Walking and scrolling speed of the run states (px per game second).
  static constexpr double RUN_VEL = 1000;
  static constexpr int MAX_ACT = 5;
  // Declared with the act dungeons' layout; these dungeons read neither.
  static constexpr double FLOOR_INTERVAL = 550;
  static constexpr double FIELD_START_Y = 920;
};

// What tells one act dungeon's run from another's: its dungeon record, the state numbers
// that differ, the boss pause (none: -1), the share of the maximum hp healed between
// acts and the text traced when an act cannot be made.
struct act_dungeon_info {
  int dungeon_id = -1;
  int state_reset_formation = -1;
  int state_boss_ready = -1;
  int state_end = 0;
  double heal_ratio = 0;
  const char* make_error = "";
};

}  // namespace vesk::stages::ingame_abstract::act_dungeon
