#pragma once
// The trigger service of battle abilities. Here: the three tests every trigger asks
// before an ability acts (a probability roll, the use roll of one ability value for a
// living unit, the flag test of a unit's container). Process-wide and stateless.
#include <cstdint>

namespace vesk::logic::ability {
class ability_stat_data;
}
namespace vesk::obj::unit {
class unit;
}

namespace vesk::obj::unit::util {

class util_ability {
 public:
  static util_ability& getInstance();

  // 1 or more always passes, 0 or less never (neither draws); else one uniform draw
  // from [0, 1) passes when it is not above the probability.
  bool is_prob_ok(double in_probability) const;
  // False for a missing record or unit or a dead unit (no draw); else the record's roll.
  bool is_enable_use(const ::vesk::logic::ability::ability_stat_data* in_record, const unit* in_unit, double in_ratio,
                     bool in_need_check_ratio) const;
  // True only for a flag ability (effect type 3) that the unit's container holds.
  bool has_ability(const unit* in_unit, int32_t in_ability_index) const;

 private:
  util_ability() = default;
};

}  // namespace vesk::obj::unit::util
