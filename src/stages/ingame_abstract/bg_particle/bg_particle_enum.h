/*
 * Numbers the weather types from TYPE_START up to, but not including, TYPE_END: 0 to 4 are
 * accepted and 5 is already out of range.
 */
#pragma once
// Weather types of a battle stage.
namespace vesk::stages::ingame_abstract::bg_particle::bg_particle_enum {

inline constexpr unsigned TYPE_START = 0;
inline constexpr unsigned TYPE_NONE = 0;
inline constexpr unsigned TYPE_RAIN = 1;
inline constexpr unsigned TYPE_SNOW = 2;
inline constexpr unsigned TYPE_SMOKE = 3;
inline constexpr unsigned TYPE_FOG = 4;
inline constexpr unsigned TYPE_END = 5;

}  // namespace vesk::stages::ingame_abstract::bg_particle::bg_particle_enum
