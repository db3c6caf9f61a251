#pragma once
// State numbers of the PvP fight, shared by the arena's battle stage and the PvP tower.
namespace vesk::stages::ingame_abstract::pvp {

struct pvp_enum {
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
};

}  // namespace vesk::stages::ingame_abstract::pvp
