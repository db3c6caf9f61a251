#pragma once
// The fifteen layers of a battle stage's scene stack, drawn from the lowest id
// (backmost) to the highest (frontmost).
namespace vesk::stages::ingame_abstract::scene::scene_enum {

inline constexpr unsigned SCENE_START = 0;
inline constexpr unsigned SCENE_BG = 0;
inline constexpr unsigned SCENE_BG_DECO = 1;
inline constexpr unsigned SCENE_MONSTER_BIG_BODY = 2;
inline constexpr unsigned SCENE_TOUCH = 3;
inline constexpr unsigned SCENE_BUFF_DOLL = 4;
inline constexpr unsigned SCENE_FIELD = 5;
inline constexpr unsigned SCENE_DECORATION_BTM = 6;
inline constexpr unsigned SCENE_CHARACTER = 7;
inline constexpr unsigned SCENE_FIELD_HIGH = 8;
inline constexpr unsigned SCENE_BG_EFFECT = 9;
inline constexpr unsigned SCENE_DECORATION = 10;
inline constexpr unsigned SCENE_REWARD = 11;
inline constexpr unsigned SCENE_EFFECT = 12;
inline constexpr unsigned SCENE_DECORATION_TOP = 13;
inline constexpr unsigned SCENE_UI = 14;
inline constexpr unsigned SCENE_MAX = 15;

}  // namespace vesk::stages::ingame_abstract::scene::scene_enum
