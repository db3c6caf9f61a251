#pragma once
// The brain of the trial: states 0 to 12 of dungeon_trial_enum and the trial's run data.
#include <memory>

#include "stages/dungeon_trial/dungeon_trial_enum.h"
#include "stages/ingame_abstract/brain_abstract.h"

namespace vesk::stages::dungeon_trial {

class game_data;

class brain : public ingame_abstract::brain_abstract {
 public:
  explicit brain(common_lib::state::state_owner* in_owner) : brain_abstract(in_owner) { construct(); }

  bool is_battle_mode() const override { return current_state_type() == dungeon_trial_enum::STATE_BATTLE; }
  bool is_idle_mode() const override { return current_state_type() == dungeon_trial_enum::STATE_IDLE; }

  bool set_start_game_state() override { return change_state(dungeon_trial_enum::STATE_INTRO); }
  bool set_battle_state() override { return change_state(dungeon_trial_enum::STATE_BATTLE); }
  bool set_monster_appear_state() override { return change_state(dungeon_trial_enum::STATE_MONSTER_APPEAR); }
  bool set_idle_state() override { return change_state(dungeon_trial_enum::STATE_IDLE); }
  std::shared_ptr<ingame_abstract::state::state_bridge> get_bridge_state() const override;

  dungeon_trial::game_data* run_data() const;

 protected:
  bool init_state() override { return register_states(dungeon_trial_enum::STATE_END); }
  bool init_game_data() override;
  state_ptr make_state(int in_type) override;
};

}  // namespace vesk::stages::dungeon_trial
