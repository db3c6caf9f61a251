#pragma once
// The buff vocabulary as the stats use it: the battle-effects buff constants plus the
// question whether a stat-buff id may stand several times on one stat.
#include <cstdint>

#include "obj/buff/logic/buff_enum.h"

namespace vesk::obj::unit::stat {

struct buff_enum : ::vesk::obj::buff::logic::buff_enum {
  // Permanent (9992) and revise (9993) buffs may repeat; their ratios add up.
  static constexpr bool is_repeatable_id(int32_t in_id) {
    return in_id == ID_TYPE_INFINITY || in_id == ID_TYPE_INFINITY_REVISE;
  }
};

}  // namespace vesk::obj::unit::stat
