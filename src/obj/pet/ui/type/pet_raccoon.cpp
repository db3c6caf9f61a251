/*
 * Refuses hurt during the skill state; in other states, or without a brain, the base rule decides.
 */
#include "obj/pet/ui/type/pet_raccoon.h"

#include "obj/unit/state/brain_abstract.h"
#include "obj/unit/unit_enum.h"

namespace vesk::obj::pet::ui::type {

bool pet_raccoon::is_hurt_enable() const {
  if (brain_ && brain_->current_state_type() == ::vesk::obj::unit::unit_enum::STATE_USE_SKILL) return false;
  return pet::is_hurt_enable();
}

}  // namespace vesk::obj::pet::ui::type
