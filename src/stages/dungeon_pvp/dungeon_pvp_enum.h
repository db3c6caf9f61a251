#pragma once
// State numbers of the arena's battle stage (stage 34) and the fight's fixed values.
namespace vesk::stages::dungeon_pvp {

struct dungeon_pvp_enum {
  static constexpr unsigned STATE_START = 0;
  static constexpr unsigned STATE_IDLE = 0;
  static constexpr unsigned STATE_BATTLE = 1;
  static constexpr unsigned STATE_MAKE_MONSTER = 2;
  static constexpr unsigned STATE_MONSTER_APPEAR = 3;
  static constexpr unsigned STATE_BRIDGE = 4;
  // Named only: no state is made for it.
  static constexpr unsigned STATE_RUN = 5;
  static constexpr unsigned STATE_CLEAR = 6;
  static constexpr unsigned STATE_FAIL = 7;
  static constexpr unsigned STATE_INTRO = 8;
  static constexpr unsigned STATE_READY_VS = 9;
  static constexpr unsigned STATE_READY_COUNT = 10;
  static constexpr unsigned STATE_READY_ENEMY_APPEAR = 11;
  static constexpr unsigned STATE_END = 12;

  // The stage's own id: its dungeon records, loadouts and global buff stores.
  static constexpr int STAGE_ID = 34;
  // The text of the internal error for an opponent of whom nothing can be made.
  static constexpr const char* MAKE_MONSTER_ERROR = "[dungeon_pvp state_make_monster] make monster error!";
  // The stage's tag in trace lines.
  static constexpr const char* TAG = "stage_dungeon_pvp";
};

}  // namespace vesk::stages::dungeon_pvp
