#pragma once
// The heroine's dead state in PvP: the plain dead state, no revival countdown (she
// stays dead unless a revival skill brings her back); her cooltimes tick on.
#include "obj/unit/state/state_dead.h"

namespace vesk::obj::hero::ui::state {

class state_dead_pvp : public ::vesk::obj::unit::state::state_dead {
 protected:
  void on_enter(::vesk::obj::unit::unit& in_unit) override;
  void on_execute(::vesk::obj::unit::unit& in_unit, double in_elapsed) override;
  void on_exit(::vesk::obj::unit::unit& in_unit) override;
};

}  // namespace vesk::obj::hero::ui::state
