#pragma once
// The brain of a big boss part: the unit brain, except that a skill start only needs a
// state that allows actions. The part's skill readiness and life are its owner's.
#include "obj/unit/state/brain_abstract.h"

namespace vesk::obj::monster_big::ui::part {

class monster_big_obj_brain : public ::vesk::obj::unit::state::brain_abstract {
 public:
  using brain_abstract::brain_abstract;

  bool set_skill_state(::vesk::obj::unit::unit* in_unit, int in_skill_index) override;
};

}  // namespace vesk::obj::monster_big::ui::part
