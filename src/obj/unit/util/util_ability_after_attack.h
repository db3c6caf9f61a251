#pragma once
// The attacker's abilities that act once its hit damaged a unit that lives on: on a
// normal hit blood sucking, flat, hurt motion, the damage-over-time and control buffs
// and the skill strikes (halved chances on a sub target); after the skills 6 and 7 the
// stun. Process-wide, stateless.
namespace vesk::obj::unit {
class unit;
}

namespace vesk::obj::unit::util {

class util_ability_after_attack {
 public:
  static constexpr double PROB_REDUCE_RATIO_AT_SUB_TARGET = 0.5;

  static util_ability_after_attack& getInstance();

  bool use_ability(unit* in_attacker, unit* in_target, double in_damage, bool in_is_skill_attack, int in_skill_index,
                   bool in_is_main_target) const;

 private:
  util_ability_after_attack() = default;
  void dps_buff(unit& in_attacker, unit& in_target, int in_ability, int in_buff, double in_added_ratio,
                double in_factor) const;
  void control_buff(unit& in_attacker, unit& in_target, int in_ability, int in_buff, bool in_knock_back,
                    double in_factor) const;
};

}  // namespace vesk::obj::unit::util
