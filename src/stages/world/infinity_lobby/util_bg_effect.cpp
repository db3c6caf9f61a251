/*
 * Answers effect 0 up to stage level 10 and -1 from 11 on.
 */
#include "stages/world/infinity_lobby/util_bg_effect.h"

namespace {
constexpr int FIRST_TABLE_LV = 11;
}

namespace vesk::stages::world::infinity_lobby {

int util_bg_effect::refresh(int, int in_stage_lv, int, bool) { return in_stage_lv < FIRST_TABLE_LV ? 0 : -1; }

}  // namespace vesk::stages::world::infinity_lobby
