/*
 * Entry starts the end watch and readies the player side; each frame then moves the background
 * until the mark is set. Control leaves through the brain to a state chosen beforehand. Exit puts
 * that number back to -1, so it must be set before each entry.
 */
#include "stages/ingame_abstract/state/state_tuto.h"

#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "obj/team/team_abstract.h"
#include "obj/unit/unit_enum.h"
#include "stages/ingame_abstract/brain_abstract.h"
#include "stages/ingame_abstract/scene/character_scene.h"
#include "stages/ingame_abstract/stage_ingame_abstract.h"
#include "stages/ingame_abstract/state/tuto_state_util.h"

namespace vesk::stages::ingame_abstract::state {

void state_tuto::enter(common_lib::state::state_owner* in_owner) {
  auto* stage = dynamic_cast<stage_ingame_abstract*>(in_owner);
  if (!stage) return;
  // Comes before the tutorial check, because it clears the mark that the check may set.
  tuto_end_.watch();
  tuto_state_util::face_right_without_buffs();
  logic::game::game_manager::getInstance().dispatch_event(logic::game::game_enum::EVENT_REFRESH_SPEED);
  // No tutorial runs: its end will never be sent, so hand over now rather than wait.
  if (!logic::services::tutorial().is_playing(0)) {
    // The mark lets execute try again on the next frame if the brain refuses the change made here.
    tuto_end_.set_ended(true);
    if (auto* brain = stage->brain_abstract()) brain->change_state(next_state_type_);
  }
}

void state_tuto::execute(common_lib::state::state_owner* in_owner, double in_elapsed) {
  auto* stage = dynamic_cast<stage_ingame_abstract*>(in_owner);
  if (!stage) return;
  stage->update_bg(in_elapsed);
  if (!tuto_end_.ended()) return;
  if (auto* brain = stage->brain_abstract()) brain->change_state(next_state_type_);
}

void state_tuto::exit(common_lib::state::state_owner* in_owner) {
  if (!dynamic_cast<stage_ingame_abstract*>(in_owner)) return;
  // The mark itself is left alone, so did_tuto_end still answers after the exit.
  tuto_end_.stop();
  next_state_type_ = -1;
}

void state_tuto::dispose() {
  tuto_end_.stop();
  next_state_type_ = -1;
  tuto_end_.set_ended(false);
}

}  // namespace vesk::stages::ingame_abstract::state
