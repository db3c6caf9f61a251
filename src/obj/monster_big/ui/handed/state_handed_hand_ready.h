#pragma once
// A two-handed boss readying its hands (slot 14): shows both hands at once and plays
// "hand ready" on the body and the hands; "hand_ready_ani_end" moves the boss on. No
// cooldown advances here.
#include "obj/unit/state/unit_state_abstract.h"

namespace vesk::obj::monster_big::ui::handed {

class state_handed_hand_ready : public ::vesk::obj::unit::state::unit_state_abstract {
 protected:
  void on_enter(::vesk::obj::unit::unit& in_unit) override;
};

}  // namespace vesk::obj::monster_big::ui::handed
