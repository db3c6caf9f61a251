/*
 * Adds up battle time while the backgrounds move, then passes control to the brain. The next state
 * and the duration must be set before each entry, since exit puts them back to -1 and 0.
 */
#include "stages/ingame_abstract/state/state_bridge.h"

#include "stages/ingame_abstract/brain_abstract.h"
#include "stages/ingame_abstract/stage_ingame_abstract.h"

namespace vesk::stages::ingame_abstract::state {

void state_bridge::enter(common_lib::state::state_owner* in_owner) {
  if (!dynamic_cast<stage_ingame_abstract*>(in_owner)) return;
  total_time_ = 0;
  // A zero or negative duration hands over during entry, without waiting for a frame.
  if (duration_ <= 0) hand_over(in_owner);
}

void state_bridge::execute(common_lib::state::state_owner* in_owner, double in_elapsed) {
  auto* stage = dynamic_cast<stage_ingame_abstract*>(in_owner);
  if (!stage) return;
  stage->update_bg(in_elapsed);
  stage->update_bg_effect(in_elapsed);
  total_time_ += in_elapsed;
  // With a duration of 1.0 and frames of 0.4, the sums 0.4 and 0.8 wait and 1.2 hands over.
  if (total_time_ < duration_) return;
  hand_over(in_owner);
}

void state_bridge::exit(common_lib::state::state_owner* in_owner) {
  if (!dynamic_cast<stage_ingame_abstract*>(in_owner)) return;
  next_state_type_ = -1;
  duration_ = 0;
}

void state_bridge::hand_over(common_lib::state::state_owner* in_owner) {
  auto* stage = dynamic_cast<stage_ingame_abstract*>(in_owner);
  auto* brain = stage ? stage->brain_abstract() : nullptr;
  if (!brain) return;
  if (!brain->change_state(next_state_type_)) brain->set_idle_state();
}

}  // namespace vesk::stages::ingame_abstract::state
