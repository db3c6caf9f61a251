#pragma once
// The state numbers of the expedition stage's brain.
namespace vesk::stages::dungeon_expedition::dungeon_expedition_enum {

inline constexpr int STATE_START = 0;
inline constexpr int STATE_IDLE = 0;
inline constexpr int STATE_BATTLE = 1;
inline constexpr int STATE_MAKE_MONSTER = 2;
inline constexpr int STATE_MONSTER_APPEAR = 3;
inline constexpr int STATE_BRIDGE = 4;
// Declared; no state object is made for it.
inline constexpr int STATE_RUN = 5;
inline constexpr int STATE_CLEAR = 6;
inline constexpr int STATE_INTRO = 7;
inline constexpr int STATE_END = 8;

}  // namespace vesk::stages::dungeon_expedition::dungeon_expedition_enum
