/*
 * Forwards to skeleton_effect::create(), so the effect returned is already built and listening for
 * its load and animation end.
 */
#include "obj/effect/ui/skeleton_effect/skeleton_effect_factory.h"

#include "obj/effect/ui/skeleton_effect/skeleton_effect.h"

namespace vesk::obj::effect::ui::skeleton_effect {

std::shared_ptr<skeleton_effect> skeleton_effect_factory::make(
    int32_t in_type, const logic::info::db::effect_base_info_db& in_base_info) const {
  return skeleton_effect::create(in_type, in_base_info);
}

}  // namespace vesk::obj::effect::ui::skeleton_effect
