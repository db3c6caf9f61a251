#pragma once
// A player pet's death outside PvP: the player side's dead state (the body stays on
// the field, faded and tinted), then the unit-dead notice without a revival time.
#include "obj/unit/state/state_dead_my_team.h"

namespace vesk::obj::pet::ui::state {

class state_dead_my_pet : public ::vesk::obj::unit::state::state_dead_my_team {
 protected:
  void on_enter(::vesk::obj::unit::unit& in_unit) override;
};

}  // namespace vesk::obj::pet::ui::state
