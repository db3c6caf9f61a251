#pragma once
// What the trial's states share: their stage from the state owner, the stored trial
// level, and a state that does nothing unless it says so. Every state object serves
// every phase and every run, so each clears its own fields on enter.
#include <nlohmann/json.hpp>

#include "common_lib/state/state.h"
#include "stages/dungeon_trial/stage_dungeon_trial.h"

namespace vesk::stages::ingame_abstract {
class game_data_abstract;
}

namespace vesk::stages::dungeon_trial::state {

inline stage_dungeon_trial* trial_stage_of(common_lib::state::state_owner* in_owner) {
  return dynamic_cast<stage_dungeon_trial*>(in_owner);
}

// The current stage of dungeon 26's record: the level this run plays.
int trial_stage_lv();
// The gathered rewards as the result popup's reward list.
nlohmann::json trial_rewards_json(const ingame_abstract::game_data_abstract& in_data);
// The phase name of an act on the bottom bar's lower profile line.
void set_trial_profile_phase(stage_dungeon_trial& in_stage, int in_act);

class trial_state : public common_lib::state::state {
 public:
  void enter(common_lib::state::state_owner*) override {}
  void execute(common_lib::state::state_owner*, double) override {}
  void exit(common_lib::state::state_owner*) override {}
  void dispose() override {}
};

}  // namespace vesk::stages::dungeon_trial::state
