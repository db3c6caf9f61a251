#pragma once
// The length of one refill period of the shared free dungeon entries.
#include "conf.h"

namespace vesk::contents::dungeon::logic {

struct dungeon_cooltime_enum {
  static constexpr int COOLTIME_RELEASE = 1800;
  static constexpr int COOLTIME_DEV = 300;
  static int COOLTIME() { return conf::is_test() ? COOLTIME_DEV : COOLTIME_RELEASE; }
};

}  // namespace vesk::contents::dungeon::logic
