#pragma once
// The Bolteron giant's brain: the unit brain unchanged (no appear, hand-ready or sleep
// states).
#include "obj/unit/state/brain_abstract.h"

namespace vesk::obj::monster_big::ui::type::bolteron_giant {

class monster_big_bolteron_giant_brain : public ::vesk::obj::unit::state::brain_abstract {
 public:
  using brain_abstract::brain_abstract;
};

}  // namespace vesk::obj::monster_big::ui::type::bolteron_giant
