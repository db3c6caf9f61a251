/*
 * Adapts the generic state interface to the lobby: the final enter, execute and exit cast the
 * owner and forward to the on_ hooks, so a state overrides only the hooks it needs and receives a
 * stage reference that needs no null check.
 */
#include "stages/world/state/state_world_abstract.h"

#include <any>

#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "stages/world/stage_world.h"

namespace vesk::stages::world::state {

void state_world_abstract::enter(common_lib::state::state_owner* in_owner) {
  if (auto* w = dynamic_cast<stage_world*>(in_owner)) on_enter(*w);
}

void state_world_abstract::execute(common_lib::state::state_owner* in_owner, double in_elapsed) {
  if (auto* w = dynamic_cast<stage_world*>(in_owner)) on_execute(*w, in_elapsed);
}

void state_world_abstract::exit(common_lib::state::state_owner* in_owner) {
  if (auto* w = dynamic_cast<stage_world*>(in_owner)) on_exit(*w);
}

void state_world_abstract::tuto_next_step() { logic::services::tutorial().next_step(0, std::any{}); }

}  // namespace vesk::stages::world::state
