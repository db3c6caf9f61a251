#pragma once
// The skill-use cap of the counted pets: the unit's skill ratio cut to a whole
// number plus the ratio of one ability (its use test on), cut again; below 1 means
// unlimited. Left unchanged without unit data or abilities.
#include <cmath>

#include "logic/ability/ability_container.h"
#include "obj/unit/data/unit_data.h"
#include "obj/unit/unit.h"

namespace vesk::obj::pet::ui::type {

inline bool set_skill_count_limit(::vesk::obj::unit::unit& in_unit, int in_ability_id) {
  auto* data = in_unit.data();
  const auto* abilities = in_unit.ability_data();
  if (!data || !abilities) return false;
  const double sum = std::trunc(data->skill_ratio()) + abilities->get_ratio(in_ability_id, true);
  data->set_max_use_skill_count(static_cast<int>(std::trunc(sum)));
  return true;
}

}  // namespace vesk::obj::pet::ui::type
