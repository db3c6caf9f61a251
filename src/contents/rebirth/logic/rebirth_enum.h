#pragma once
// Constants of the rebirth: the heroine's level cap grows by HERO_MAX_LV_ADD levels for
// every HERO_MAX_LV_ADD_STAGE stages of the best stage a rebirth was done at.
#include <cstdint>

namespace vesk::contents::rebirth::logic {

struct rebirth_enum {
  static constexpr int32_t HERO_MAX_LV_ADD_STAGE = 100;
  static constexpr int32_t HERO_MAX_LV_ADD = 5;
  // Abilities summed over the player's global buffs of the main dungeon.
  static constexpr int32_t TYPE_REBIRTH_POINT_ADD = 328;
  static constexpr int32_t TYPE_STAGE_ADD_AFTER_REBIRTH = 338;
  // The paid double rebirth's goods.
  static constexpr int32_t TYPE_REBIRTH_POINT_X2 = 15;
};

}  // namespace vesk::contents::rebirth::logic
