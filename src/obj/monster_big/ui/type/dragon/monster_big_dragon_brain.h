#pragma once
// The dragon's brain: the unit's states with the dragon's skill (6), appear (13), hand
// ready (14) and sleep (16) states.
#include "obj/monster_big/ui/handed/monster_big_handed_brain.h"

namespace vesk::obj::monster_big::ui::type::dragon {

class monster_big_dragon_brain : public ::vesk::obj::monster_big::ui::handed::monster_big_handed_brain {
 public:
  monster_big_dragon_brain(::vesk::obj::unit::unit* in_owner, const std::string& in_name, int in_name_sub_type,
                           int in_team)
      : monster_big_handed_brain(in_owner, in_name, in_name_sub_type, in_team, true) {}
};

}  // namespace vesk::obj::monster_big::ui::type::dragon
