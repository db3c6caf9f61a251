#pragma once
// Makes the attack object of a unit by its kind, rolls the critical of a shot, turns
// one bullet info into a shot, works out a shot's damage add ratio and shows a unit's
// attack effect. Process-wide; keeps no state.
#include <memory>

namespace vesk::obj::unit {
class unit;
namespace stat {
class unit_bullet_info;
}
namespace attack {
class unit_attack_abstract;
}
}  // namespace vesk::obj::unit

namespace vesk::obj::unit::skill_record {
class skill_effect_data;
}

namespace vesk::obj::unit::util {

class util_attack {
 public:
  static util_attack& getInstance();

  // Null for the kinds that never attack (the drum, big-boss parts, most animals).
  std::unique_ptr<attack::unit_attack_abstract> make_unit_attack(unit* in_unit) const;
  bool is_critical(const unit* in_unit, const unit* in_target, bool in_is_main_target) const;
  // The critical probability of one shot (halved off the main target, ability 182 on bosses).
  double critical_prob(const unit* in_unit, const unit* in_target, bool in_is_main_target) const;
  double calc_atk_damage_add_ratio(const unit* in_unit, const unit* in_target) const;
  bool attack_using_bullet(
      unit* in_unit, const std::shared_ptr<unit>& in_target, const stat::unit_bullet_info* in_info, int in_skill_index,
      std::shared_ptr<const ::vesk::obj::unit::skill_record::skill_effect_data> in_skill_effect_data, double in_attack,
      double in_origin, double in_damage_add_ratio, double in_delay, double in_inverse_width,
      int in_knock_back_distance, bool in_use_hurt_ani, double in_splash_ratio, double in_shake_time,
      double in_critical_ratio, bool in_is_main_target, double in_delay_ms, bool in_is_skill_attack) const;
  bool make_attack_effect(unit* in_unit, int in_delay_frame) const;

 private:
  util_attack() = default;
};

}  // namespace vesk::obj::unit::util
