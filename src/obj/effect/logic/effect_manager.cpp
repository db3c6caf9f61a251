/*
 * Passes the choice of hit effect straight to util_hurt and returns its answer unchanged, through
 * one instance created on the first getInstance() call.
 */
#include "obj/effect/logic/effect_manager.h"

#include "obj/unit/stat/util/util_hurt.h"

namespace vesk::obj::effect::logic {

effect_manager& effect_manager::getInstance() {
  static effect_manager instance;
  return instance;
}

int32_t effect_manager::get_hurt_effect_type(int32_t in_damage_type, int32_t in_skill_index,
                                             int32_t in_default_type) const {
  return ::vesk::obj::unit::stat::util::util_hurt::get_hurt_effect_type(in_damage_type, in_skill_index,
                                                                        in_default_type);
}

}  // namespace vesk::obj::effect::logic
