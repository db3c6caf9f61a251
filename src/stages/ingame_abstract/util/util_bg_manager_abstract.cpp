/*
 * Puts the chosen types and the stage level back to -1, the state before any refresh.
 */
#include "stages/ingame_abstract/util/util_bg_manager_abstract.h"

namespace vesk::stages::ingame_abstract::util {

bool util_bg_manager_abstract::clear() {
  bg_type_ = bg_deco_type_ = bg_effect_type_ = bg_particle_type_ = field_type_ = -1;
  stage_lv_ = -1;
  return true;
}

}  // namespace vesk::stages::ingame_abstract::util
