/*
 * Supplies the trial's reward maker and scenery chooser to the shared controller, and blocks
 * revival by looking at the brain's current state.
 */
#include "stages/dungeon_trial/controller.h"

#include <memory>

#include "stages/dungeon_trial/dungeon_trial_enum.h"
#include "stages/dungeon_trial/stage_dungeon_trial.h"
#include "stages/dungeon_trial/util/util_reward.h"
#include "stages/ingame_abstract/brain_abstract.h"
#include "stages/ingame_abstract/util/util_bg_manager_dragon.h"

namespace vesk::stages::dungeon_trial {

void controller::init_util_reward() { set_util_reward(std::make_shared<dungeon_trial::util::util_reward>()); }

void controller::init_util_bg_manager() {
  auto chooser = std::make_shared<ingame_abstract::util::util_bg_manager_trial>();
  // The chooser is set up before it is handed over, so the controller never holds one without its
  // picks.
  chooser->init();
  set_util_bg_manager(chooser);
}

stage_dungeon_trial* controller::stage_concrete() const { return dynamic_cast<stage_dungeon_trial*>(stage()); }

bool controller::is_revival_enable_state() const {
  auto* s = stage();
  auto* b = s ? s->brain_abstract() : nullptr;
  // Without a stage or a brain the answer is true; only state 9 gives false.
  return !b || b->current_state_type() != dungeon_trial_enum::STATE_TRIAL_2ND;
}

}  // namespace vesk::stages::dungeon_trial
