/*
 * Runs the recipe's short fight and its ending. state_battle adds up elapsed time and, once the
 * run time is reached, asks the stage's brain for the result state, which counts the play and
 * opens the result window.
 */
#include "recipes/dungeon/state/recipe_states.h"

#include <nlohmann/json.hpp>

#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "recipes/dungeon/dungeon_recipe_enum.h"
#include "recipes/recipe_ids.h"
#include "stages/ingame_abstract/brain_abstract.h"
#include "stages/ingame_abstract/controller_abstract.h"
#include "stages/ingame_abstract/stage_ingame_abstract.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk::test::recipes::dungeon::state {

namespace {
// Null when the owner is not an ingame stage, so callers must check.
stages::ingame_abstract::brain_abstract* brain_of(common_lib::state::state_owner* in_owner) {
  auto* stage = dynamic_cast<stages::ingame_abstract::stage_ingame_abstract*>(in_owner);
  return stage ? stage->brain_abstract() : nullptr;
}
}  // namespace

void state_battle::enter(common_lib::state::state_owner* in_owner) {
  // Each entry starts a full run, whatever time an earlier one left here.
  time_ = 0;
  // The battle bar shows for the fight.
  auto* stage = dynamic_cast<stages::ingame_abstract::stage_ingame_abstract*>(in_owner);
  if (stage && stage->controller()) stage->controller()->set_visible_ui(true, false);
}

void state_battle::execute(common_lib::state::state_owner* in_owner, double in_elapsed) {
  time_ += in_elapsed;
  // Reaching the limit exactly is enough: steps of 1, 1 and 1 end a run of 3.
  if (time_ < dungeon_recipe_enum::RUN_TIME) return;
  if (auto* brain = brain_of(in_owner)) (void)brain->change_state(dungeon_recipe_enum::STATE_RESULT);
}

// The play is counted before the window opens, because the window reads the count when it is
// shown.
void state_result::enter(common_lib::state::state_owner*) {
  namespace stage_ids = common_lib::stage::stage_ids;
  (void)contents::dungeon::logic::dungeon_info_manager::getInstance().add_play_count(
      static_cast<int32_t>(stage_ids::ID_DUNGEON_RECIPE), true);
  (void)ui::popup::gpu::popup_manager::getInstance().show(
      common_lib::popup::popup_ids::POPUP_RECIPE_RESULT,
      nlohmann::json{{"dungeon_index", static_cast<int32_t>(stage_ids::ID_DUNGEON_RECIPE)}});
}

}  // namespace vesk::test::recipes::dungeon::state
