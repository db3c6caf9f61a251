/*
 * Hands the base chooser four plain ints, so two swapped arguments would still compile and pick
 * the wrong scenery.
 */
#include "stages/dungeon_time_attack/util/util_bg_manager/util_bg_manager.h"

namespace vesk::stages::dungeon_time_attack::util::util_bg_manager {

void util_bg_manager::init() { set_fixed_pickers(BG_TYPE, DECO_TYPE, PARTICLE_TYPE, FIELD_TYPE); }

}  // namespace vesk::stages::dungeon_time_attack::util::util_bg_manager
