#pragma once
// Tarak's brain: the unit's states with Tarak's skill (6), appear (13) and hand-ready
// (14) states; no sleep.
#include "obj/monster_big/ui/handed/monster_big_handed_brain.h"

namespace vesk::obj::monster_big::ui::type::tarak {

class monster_big_tarak_brain : public ::vesk::obj::monster_big::ui::handed::monster_big_handed_brain {
 public:
  monster_big_tarak_brain(::vesk::obj::unit::unit* in_owner, const std::string& in_name, int in_name_sub_type,
                          int in_team)
      : monster_big_handed_brain(in_owner, in_name, in_name_sub_type, in_team, false) {}
};

}  // namespace vesk::obj::monster_big::ui::type::tarak
