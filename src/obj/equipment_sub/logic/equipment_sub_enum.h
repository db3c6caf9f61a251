#pragma once
// Companion kinds and the named companion indices without a table row.
#include <cstdint>

namespace vesk::obj::equipment_sub::logic {

struct equipment_sub_enum {
  static constexpr int32_t TYPE_NONE = -1;
  static constexpr int32_t TYPE_ATTACK = 0;
  static constexpr int32_t INDEX_MARTIN_BALL_BOSS = 5;
  static constexpr int32_t INDEX_ARROW2 = 6;
};

}  // namespace vesk::obj::equipment_sub::logic
