#pragma once
// The heroine's dead state in PvP: the plain dead state, no revival countdown; her
// cooltimes tick on only for the player side.
#include "obj/unit/state/state_dead.h"

namespace vesk::obj::hero::ui::state {

class state_dead_pvp : public ::vesk::obj::unit::state::state_dead {
 protected:
  void on_execute(::vesk::obj::unit::unit& in_unit, double in_elapsed) override;
};

}  // namespace vesk::obj::hero::ui::state
