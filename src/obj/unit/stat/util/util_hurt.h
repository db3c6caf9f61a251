#pragma once
// The damage rules of a hit: the dodge test, the damage formula with penetration and
// the victim's reductions, the damage-reduce rule of the victim's kind, the splash
// reach, the knock-back direction and the height of the damage number. Stateless.
// hurt runs a hit through splash, shields and reflection, dodge, damage, hp, effects,
// death, the after-hurt step, the hurt state and knock-back.
#include <cstdint>
#include <functional>

namespace vesk::obj::unit {
class unit;
namespace attack {
struct attack_shot;
}
}  // namespace vesk::obj::unit

namespace vesk::obj::unit::stat {
class unit_base_stat;
}

namespace vesk::obj::unit::stat::util {

// What the damage formula reads of the victim (the struck unit's main unit).
struct hurt_victim_facts {
  int32_t unit_type = -1;
  int32_t unit_index = -1;
  double defence = 0;
  double skill_defence = 0;
  double dodge_prob = 0;
  bool is_shield_pet_lala = false;
  const unit_base_stat* base_stat = nullptr;  // the damage-reduce rule; none matches without it
  // The victim's ability ratio (with the usability check) and flag abilities.
  std::function<double(int32_t)> ability_ratio;
  std::function<bool(int32_t)> has_ability;
};

// What it reads of the main attacker; for a damage-over-time tick the source's unit
// type and index stand in, the rest stays -1.
struct hurt_attacker_facts {
  int32_t unit_type = -1;
  int32_t unit_index = -1;
  int32_t sub_type = -1;
  int32_t pos_type = -1;
  int32_t range_type = -1;
  int32_t monster_type = -1;
};

class util_hurt {
 public:
  static constexpr double DEFENCE_MIN = 1;
  static constexpr double PENETRATION_DIVISOR = 2;
  static constexpr double DAMAGE_MIN = 1;
  static constexpr double DAMAGE_STRING_HEIGHT = 150;
  static constexpr double DAMAGE_STRING_Y_MIN = 100;

  static util_hurt& getInstance();

  static bool is_skill_attack(int32_t in_damage_type) {
    return in_damage_type == 2 || in_damage_type == 3 || in_damage_type == 10;
  }
  static bool is_direct_damage(int32_t in_damage_type) { return in_damage_type == 7 || in_damage_type == 10; }

  // 0 for an attack below 1; direct damage is the attack itself (at least 1, not
  // rounded); otherwise round(attack x R x P), at least 1.
  double calc_damage(const hurt_victim_facts& in_victim, double in_attack, double in_attack_origin,
                     int32_t in_damage_type, double in_damage_add_ratio, double in_critical_ratio,
                     const hurt_attacker_facts& in_attacker) const;
  // The sum of the victim's reductions that apply to this hit.
  double calc_reduce_ratio(const hurt_victim_facts& in_victim, int32_t in_damage_type,
                           const hurt_attacker_facts& in_attacker) const;
  static bool is_damage_reduce_match(const unit_base_stat* in_base_stat, bool in_is_skill,
                                     const hurt_attacker_facts& in_attacker);
  // Immunity flags (not against a big boss, except for pet 19), then the dodge roll.
  bool is_dodge(const hurt_victim_facts& in_victim, int32_t in_damage_type, int32_t in_attacker_unit_type,
                const std::function<double()>& in_random) const;

  // -1 pushes left, 1 right: against the facing without an attacker or from a big
  // boss, otherwise away from the attacker's centre.
  static int32_t find_knock_back_dir(bool in_has_attacker, int32_t in_attacker_unit_type, double in_attacker_center_x,
                                     double in_victim_center_x, int32_t in_victim_target_dir);
  // The damage number's y over a struck unit; monsters 68 and 70 show it at their centre.
  static double damage_string_y(double in_center_y, int32_t in_unit_type, int32_t in_unit_index);
  // The hit effect shown on a hurt (or dodging) unit: skill damage types look up the
  // skill (the default hit otherwise); every other type looks up the damage type (the
  // unit's default otherwise).
  static int32_t get_hurt_effect_type(int32_t in_damage_type, int32_t in_skill_index, int32_t in_default_type);

  // A hit on a unit; true when damage was dealt.
  bool hurt(unit* in_unit, unit* in_from, double in_attack, double in_attack_origin, int32_t in_damage_type,
            double in_damage_add_ratio, int32_t in_skill_index, int32_t in_dps_buff_type, bool in_is_enable_reflect,
            double in_critical_ratio, int32_t in_knock_back_distance, bool in_use_hurt_ani, double in_splash_ratio,
            bool in_is_sub_attack, bool in_is_main_target, int32_t in_dps_attack_from_unit_type = -1,
            int32_t in_dps_attack_from_unit_index = -1) const;
  // A shot's impact with the damage type the bullet service chose.
  bool hurt_using_bullet(unit* in_unit, int32_t in_damage_type, const attack::attack_shot* in_data) const;
  static hurt_victim_facts victim_facts(const unit& in_victim, unit_base_stat& io_reduce_rule);
  static hurt_attacker_facts attacker_facts(const unit* in_main_attacker, int32_t in_dps_type, int32_t in_dps_index);

 private:
  util_hurt() = default;
  // True when a shield absorbed the hit (a pet shield may reflect it first).
  bool check_shield(unit* in_victim, unit* in_attacker, double in_attack, double in_origin, int32_t in_type,
                    double in_add_ratio, bool in_is_enable_reflect) const;
  void reflect(unit* in_victim, unit* in_attacker, double in_attack, double in_origin, int32_t in_type,
               double in_add_ratio, double in_reflect_ratio) const;
  bool hurt_internal(unit* in_unit, unit* in_victim, unit* in_from, unit* in_attacker, double in_attack,
                     double in_origin, int32_t in_type, double in_add_ratio, int32_t in_skill_index,
                     int32_t in_dps_buff_type, double in_critical_ratio, int32_t in_knock_back_distance,
                     bool in_use_hurt_ani, bool in_is_sub_attack, int32_t in_dps_type, int32_t in_dps_index,
                     bool in_is_enable_reflect, bool in_is_main_target) const;
  void hurt_effect(unit* in_unit, unit* in_attacker, int32_t in_type, int32_t in_skill_index, double in_critical_ratio,
                   double in_damage, int32_t in_dps_buff_type, bool in_show_number) const;
  void knock_back(unit* in_victim, unit* in_attacker, int32_t in_distance, int32_t in_type) const;
};

}  // namespace vesk::obj::unit::stat::util
