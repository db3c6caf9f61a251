#pragma once
// Dead (slot 1): the unit loses its buffs and timers, is hidden, counted as a kill,
// recorded on its side's dead stack, taken off its side, announced as "unit_dead" 1 ms
// later, and an enemy may drop its reward. The heroine's and pets' PvP dead states
// derive from it.
#include "obj/unit/state/unit_state_abstract.h"

namespace vesk::obj::unit::state {

class state_dead : public unit_state_abstract {
 public:
  // The reward request of a dead enemy; big bosses call it for themselves.
  static bool check_make_reward(unit& in_unit);

 protected:
  void on_enter(unit& in_unit) override;
  void on_execute(unit& in_unit, double in_elapsed) override;
  void on_exit(unit& in_unit) override;
};

}  // namespace vesk::obj::unit::state
