/*
 * Chooses between fog and no effect, by level first and then by background through the base
 * class's random pick.
 */
#include "stages/ingame_abstract/util/util_bg_effect.h"

namespace vesk::stages::ingame_abstract::util {

int util_bg_effect::refresh(int in_bg_type, int in_stage_lv, int in_excluded_type, bool in_is_boss_stage) {
  // Answers EFFECT_NONE even when that is the type to leave out.
  if (in_stage_lv < 11) return EFFECT_NONE;
  return ingame_abstract::util::util_bg_abstract::refresh(in_bg_type, in_stage_lv, in_excluded_type, in_is_boss_stage);
}

std::unique_ptr<util_bg_effect::type_vec> util_bg_effect::get_enable_type_vec(int in_bg_type,
                                                                              int in_excluded_type) const {
  switch (in_bg_type) {
    case 2:
    case 3:
    case 4:
    case 6:
    case 7: {
      auto vec = std::make_unique<type_vec>();
      // With fog shown and excluded only EFFECT_NONE is left, and the other way round.
      push_enable_type_vec(vec.get(), EFFECT_NONE, in_excluded_type);
      push_enable_type_vec(vec.get(), EFFECT_FOG, in_excluded_type);
      return vec;
    }
    default:
      // The base refresh turns null into -1, which differs from EFFECT_NONE (0).
      return nullptr;
  }
}

}  // namespace vesk::stages::ingame_abstract::util
