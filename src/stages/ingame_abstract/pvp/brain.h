#pragma once
// The arena fight's brain: the states 0 to 11 of pvp_enum (5 has none), made
// once per visit and disposed with it, and the fight's run data.
#include <memory>

#include "stages/ingame_abstract/brain_abstract.h"
#include "stages/ingame_abstract/pvp/pvp_enum.h"

namespace vesk::stages::ingame_abstract::pvp {

class game_data;

class brain : public ingame_abstract::brain_abstract {
 public:
  using en = pvp_enum;
  explicit brain(common_lib::state::state_owner* in_owner) : brain_abstract(in_owner) {}

  bool is_battle_mode() const override { return current_state_type() == static_cast<int>(en::STATE_BATTLE); }
  bool is_idle_mode() const override { return current_state_type() == static_cast<int>(en::STATE_IDLE); }
  bool set_start_game_state() override { return change_state(en::STATE_INTRO); }
  bool set_battle_state() override { return change_state(en::STATE_BATTLE); }
  bool set_monster_appear_state() override { return change_state(en::STATE_MONSTER_APPEAR); }
  bool set_idle_state() override { return change_state(en::STATE_IDLE); }
  std::shared_ptr<ingame_abstract::state::state_bridge> get_bridge_state() const override;

  pvp::game_data* run_data() const;

 protected:
  bool init_state() override { return register_states(en::STATE_END); }
  bool init_game_data() override;
  state_ptr make_state(int in_type) override;
};

}  // namespace vesk::stages::ingame_abstract::pvp
