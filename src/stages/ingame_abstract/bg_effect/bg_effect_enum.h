#pragma once
// Background effect types of a battle stage.
namespace vesk::stages::ingame_abstract::bg_effect::bg_effect_enum {

inline constexpr unsigned TYPE_NONE = 0;
inline constexpr unsigned TYPE_FOG = 1;

}  // namespace vesk::stages::ingame_abstract::bg_effect::bg_effect_enum
