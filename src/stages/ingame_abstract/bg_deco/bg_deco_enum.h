#pragma once
// Background decoration types; each dungeon kind's decoration list maps the ones it knows.
namespace vesk::stages::ingame_abstract::bg_deco::bg_deco_enum {

inline constexpr unsigned TYPE_NORMAL = 0;
inline constexpr unsigned TYPE_DEVILDOM = 1;
inline constexpr unsigned TYPE_DEVILDOM_PLANET_ONLY = 2;
inline constexpr unsigned TYPE_TRIAL = 3;
inline constexpr unsigned TYPE_CURSED_DOOR = 4;

}  // namespace vesk::stages::ingame_abstract::bg_deco::bg_deco_enum
