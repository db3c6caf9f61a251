#include "obj/unit/util/util_ability.h"

#include "logic/ability/ability_container.h"
#include "logic/ability/ability_stat_data.h"
#include "obj/unit/unit.h"
#include "platform/core/clock.h"

namespace vesk::obj::unit::util {

util_ability& util_ability::getInstance() {
  static util_ability instance;
  return instance;
}

bool util_ability::is_prob_ok(double in_probability) const {
  if (in_probability >= 1) return true;
  if (in_probability <= 0) return false;
  return platform::random() <= in_probability;
}

bool util_ability::is_enable_use(const ::vesk::logic::ability::ability_stat_data* in_record, const unit* in_unit,
                                 double in_ratio, bool in_need_check_ratio) const {
  if (!in_record || !in_unit || in_unit->is_dead()) return false;
  return in_record->is_enable_use(in_ratio, in_need_check_ratio);
}

bool util_ability::has_ability(const unit* in_unit, int32_t in_ability_index) const {
  if (in_ability_index < 0 || !in_unit || !in_unit->ability_data()) return false;
  return in_unit->ability_data()->has_ability(in_ability_index);
}

}  // namespace vesk::obj::unit::util
