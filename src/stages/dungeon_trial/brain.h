#pragma once
// The brain of the trial: states 0 to 12 of dungeon_trial_enum and the trial's run data.
#include <memory>

#include "stages/dungeon_trial/dungeon_trial_enum.h"
#include "stages/dungeon_trial/game_data.h"
#include "stages/ingame_abstract/brain_abstract.h"

namespace vesk::stages::dungeon_trial {

class brain : public ingame_abstract::numbered_brain<dungeon_trial_enum, game_data, dungeon_trial_enum::STATE_INTRO> {
 public:
  explicit brain(common_lib::state::state_owner* in_owner) : numbered_brain(in_owner) { construct(); }

  bool set_monster_appear_state() override { return change_state(dungeon_trial_enum::STATE_MONSTER_APPEAR); }

 protected:
  state_ptr make_state(int in_type) override;
};

}  // namespace vesk::stages::dungeon_trial
