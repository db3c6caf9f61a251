#pragma once
// The daily mission ids every feature passes to daily_mission_info_manager.
#include <cstdint>

namespace vesk::contents::mission::logic::daily_mission {

struct daily_mission_enum {
  static constexpr int32_t INDEX_REWARD_BOX_TAKE = 0;
  static constexpr int32_t INDEX_REBIRTH = 1;
  static constexpr int32_t INDEX_STAGE_CLEAR = 2;
  static constexpr int32_t INDEX_MONSTER_HUNT = 3;
  static constexpr int32_t INDEX_BOSS_HUNT = 4;
  static constexpr int32_t INDEX_LOGIN = 5;
  static constexpr int32_t INDEX_AD = 6;
};

}  // namespace vesk::contents::mission::logic::daily_mission
