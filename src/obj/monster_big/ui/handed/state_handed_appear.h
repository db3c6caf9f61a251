#pragma once
// A two-handed boss's appearance (slot 13): plays "appear" on entry and stays until the
// model's "appear_ani_end" moves the boss on. No cooldown advances here.
#include "obj/unit/state/unit_state_abstract.h"

namespace vesk::obj::monster_big::ui::handed {

class state_handed_appear : public ::vesk::obj::unit::state::unit_state_abstract {
 protected:
  void on_enter(::vesk::obj::unit::unit& in_unit) override;
};

}  // namespace vesk::obj::monster_big::ui::handed
