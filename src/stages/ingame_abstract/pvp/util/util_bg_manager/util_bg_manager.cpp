/*
 * Sets the same scenery values on every call, whatever the level or boss flag, and reports
 * success.
 */
#include "stages/ingame_abstract/pvp/util/util_bg_manager/util_bg_manager.h"

namespace vesk::stages::ingame_abstract::pvp::util {

bool util_bg_manager::refresh(int /*in_stage_lv*/, bool /*in_is_boss_stage*/) {
  bg_type_ = BG_TYPE;
  bg_deco_type_ = 0;
  bg_effect_type_ = 0;
  bg_particle_type_ = BG_PARTICLE_TYPE;
  field_type_ = -1;
  return true;
}

}  // namespace vesk::stages::ingame_abstract::pvp::util
