/*
 * Turns the brain's calls on a general state owner into hook calls on a unit, through one cached
 * cast.
 */
#include "obj/unit/state/unit_state_abstract.h"

#include "obj/unit/unit.h"

namespace vesk::obj::unit::state {

unit* unit_state_abstract::owner_unit(common_lib::state::state_owner* in_owner) {
  // A failed cast is cached as null too, so an owner that is no unit is not cast again. A null
  // owner matches the initial cache and gives null.
  if (in_owner != cast_owner_) {
    cast_owner_ = in_owner;
    cast_unit_ = dynamic_cast<unit*>(in_owner);
  }
  return cast_unit_;
}

void unit_state_abstract::enter(common_lib::state::state_owner* in_owner) {
  if (auto* u = owner_unit(in_owner)) on_enter(*u);
}

void unit_state_abstract::execute(common_lib::state::state_owner* in_owner, double in_elapsed) {
  if (auto* u = owner_unit(in_owner)) on_execute(*u, in_elapsed);
}

void unit_state_abstract::exit(common_lib::state::state_owner* in_owner) {
  if (auto* u = owner_unit(in_owner)) on_exit(*u);
}

}  // namespace vesk::obj::unit::state
