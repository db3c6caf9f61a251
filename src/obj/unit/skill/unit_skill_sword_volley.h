#pragma once
// The base of the sword volleys (Joe's 69, Roid's 115): shots of bullet type 41 from
// fixed points of the caster's figure, one frame apart, each a skill attack with the
// caster's skill attack. Kinds give the points, the number of shots and their targets.
#include <array>
#include <utility>
#include <vector>

#include "obj/unit/skill/unit_skill_abstract.h"

namespace vesk::obj::unit::skill {

class unit_skill_sword_volley : public unit_skill_abstract {
 public:
  using unit_skill_abstract::unit_skill_abstract;

 protected:
  using point = std::pair<double, double>;
  // Fires one shot per (point, target) pair, shot i leaving (i + 1) frames after the
  // cast; false without the caster's table record, stats or unit data (no shot).
  bool fire(const std::vector<std::pair<point, unit_ptr>>& in_shots, bool in_use_hurt_ani) const;
};

}  // namespace vesk::obj::unit::skill
