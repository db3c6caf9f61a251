/*
 * Maps a stage level straight to a background type; the current and excluded types play no part,
 * and the boss flag counts only for stages 41 to 1000.
 */
#include "stages/ingame_abstract/util/util_bg.h"

#include "stages/ingame_abstract/bg/bg_enum.h"

namespace vesk::stages::ingame_abstract::util {

namespace bg_enum = ingame_abstract::bg::bg_enum;

int util_bg::refresh(int /*in_bg_type*/, int in_stage_lv, int /*in_excluded_type*/, bool in_is_boss_stage) {
  if (in_stage_lv < 41) {
    static constexpr int FIRST_FOUR[] = {3, 1, 4, 2};
    const int chapter = in_stage_lv < 1 ? 0 : (in_stage_lv - 1) / 10;
    return FIRST_FOUR[chapter];
  }
  // Stage 75 gives (74 % 70) / 10 = 0, so background 1.
  const int band = ((in_stage_lv - 1) % 70) / 10;
  if (in_stage_lv > 1000) {
    if (band == 6) return static_cast<int>(bg_enum::TYPE_FIRE_MOUNTAIN_1);
    return static_cast<int>(bg_enum::TYPE_DEVILDOM_1) + band;
  }
  if (in_is_boss_stage) return static_cast<int>(bg_enum::TYPE_BOSS);
  return band + 1;
}

}  // namespace vesk::stages::ingame_abstract::util
