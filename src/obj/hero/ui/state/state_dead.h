#pragma once
// The heroine's dead state outside PvP: the player side's dead state, plus the
// revival countdown (cooltime 10, whole-second ticks) started on entry and announced
// with the unit-dead event; leaving it hides the countdown.
#include "obj/unit/state/state_dead_my_team.h"

namespace vesk::obj::hero::ui::state {

class state_dead : public ::vesk::obj::unit::state::state_dead_my_team {
 protected:
  void on_enter(::vesk::obj::unit::unit& in_unit) override;
  void on_execute(::vesk::obj::unit::unit& in_unit, double in_elapsed) override;
  void on_exit(::vesk::obj::unit::unit& in_unit) override;
};

}  // namespace vesk::obj::hero::ui::state
