#pragma once
// The attack object of a defence unit: refuses everything (the move state sends such a
// unit to the defence state).
#include "obj/unit/attack/unit_attack_abstract.h"

namespace vesk::obj::unit::attack {

class unit_attack_defence : public unit_attack_abstract {
 public:
  using unit_attack_abstract::unit_attack_abstract;
};

}  // namespace vesk::obj::unit::attack
