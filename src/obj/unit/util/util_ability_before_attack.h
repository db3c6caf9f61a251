#pragma once
// What a unit's abilities add to a plain swing before it is delivered: a usable shock
// ability (8) makes the swing carry the shock skill's effect. Process-wide, stateless.
#include <memory>

namespace vesk::obj::unit::skill_record {
class skill_effect_data;
}
namespace vesk::obj::unit {
class unit;
}

namespace vesk::obj::unit::util {

class util_ability_before_attack {
 public:
  static util_ability_before_attack& getInstance();

  // The shock's effect record (skill 1, certain once the ability's own roll passed), or
  // null when the unit holds no usable shock ability.
  std::shared_ptr<const ::vesk::obj::unit::skill_record::skill_effect_data> find_ability(unit* in_unit) const;

 private:
  util_ability_before_attack() = default;
};

}  // namespace vesk::obj::unit::util
