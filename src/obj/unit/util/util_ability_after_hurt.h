#pragma once
// The abilities a unit's own hurt sets off once a hit damaged it and it lives on: the
// low-hp heal, shield, cloaking and berserker (each once per container), dazzling the
// attacker, counter attacks and reflection. Process-wide, stateless.
namespace vesk::obj::unit {
class unit;
}

namespace vesk::obj::unit::util {

class util_ability_after_hurt {
 public:
  static util_ability_after_hurt& getInstance();

  // in_attacker: the attacker's main unit, null for splash and reflected damage.
  bool use_ability(unit* in_unit, unit* in_attacker, double in_damage, bool in_is_skill_attack,
                   bool in_is_enable_reflect) const;

 private:
  util_ability_after_hurt() = default;
  void low_hp(unit& in_unit, int in_ability, bool in_fixed_ratio) const;
  void reflect(unit& in_attacker, double in_damage, double in_ratio) const;
};

}  // namespace vesk::obj::unit::util
