#pragma once
// A player pet's death in the PvP stages: the generic dead state (hidden, dead record,
// one unit-dead notice without a revival time).
#include "obj/unit/state/state_dead.h"

namespace vesk::obj::pet::ui::state {

class state_dead_my_pet_pvp : public ::vesk::obj::unit::state::state_dead {};

}  // namespace vesk::obj::pet::ui::state
