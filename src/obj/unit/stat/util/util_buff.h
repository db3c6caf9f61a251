#pragma once
// The buff service's stat side: which stats each buff type changes, by which sign of
// the effect ratio, under the id of the timer that times it; the probability check,
// the damage-over-time source record and the tick count of a timed damage buff.
// do_buff puts a buff on a unit: table row, immunity and probability, its timer and
// mark, and the type's effect.
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "obj/unit/data/hurt_dps_data.h"

namespace vesk::obj::unit {
class unit;
}
namespace vesk::obj::unit::stat {
class unit_stat;
}

namespace vesk::obj::unit::skill_record {
class skill_effect_data;
}

namespace vesk::obj::unit::stat::util {

using ::vesk::obj::unit::skill_record::skill_effect_data;

class util_buff {
 public:
  static constexpr double WIND_PRESSURE_DISTANCE = 800;
  static constexpr double WIND_PRESSURE_DURATION = 0.3;
  static constexpr double WIND_PRESSURE_STUN = 0.7;
  static constexpr unsigned HEAL_COLOR = 0xFFFF00;
  static constexpr unsigned HEAL_SIZE = 45;
  static constexpr int SOUND_HEAL = 11;

  static util_buff& getInstance();

  // Applies the record's buff to the main unit of in_unit; in_from is the caster or null.
  bool do_buff(unit* in_unit, unit* in_from, const skill_effect_data* in_data) const;
  // The checks before a buff lands (dead, gravity lane, immunities, minimum duration,
  // probability); in_random draws in [0, 1).
  bool check_enable(unit* in_target, const skill_effect_data& in_data, int in_kind, bool in_use_cooltime,
                    const std::function<double()>& in_random) const;

  // (stat id, sign of the ratio) of a plain stat buff type; empty for the others.
  static std::vector<std::pair<int32_t, double>> stat_changes(int32_t in_buff_type);
  // Adds the stat changes of a plain stat buff type under the timer id; false when the
  // type changes no stat or every change was refused (a single timer's id already
  // holds its entry: the first ratio stays).
  bool apply_stat_effect(unit_stat* in_stat, int32_t in_buff_type, double in_ratio, int32_t in_timer_id) const;
  // Shield stone: defence +(r + a365), attack +(a109 + a365), interval +a110, each only
  // when above 0; answers whether the interval changed (the attack timer restarts).
  bool apply_shield_stone(unit_stat* in_stat, double in_ratio, double in_ability_365, double in_ability_109,
                          double in_ability_110, int32_t in_timer_id) const;

  // The probability check: p (x 0.3 for a reducible debuff on a boss-type monster or a
  // big-boss kind); 1 or more always passes, else a draw above p refuses.
  static bool check_enable_prob(double in_probability, bool in_is_reduced, const std::function<double()>& in_random);
  static bool is_dps_attack(int32_t in_buff_type);
  static bool is_enable_prob_reduce_debuff(int32_t in_kind, int32_t in_buff_type);
  // None unless the buff is a damage-over-time buff and the stat is there; the ratio
  // falls back to 1.2 at or below 0 and is capped at 3.
  static std::optional<data::hurt_dps_data> make_dps_data(const unit_stat* in_stat, int32_t in_unit_type,
                                                          int32_t in_unit_index, int32_t in_buff_type,
                                                          double in_ratio = -1);
  // Ticks of a damage-over-time buff of that duration: one per whole second passed
  // before the end and one at the end, the smallest whole number not below it.
  static int32_t dps_tick_count(double in_duration);

 private:
  util_buff() = default;
  bool do_buff_internal(unit* in_target, unit* in_from, const skill_effect_data& in_data, int in_buff_type,
                        int in_timer_id) const;
  bool heal(unit* in_target, double in_ratio) const;
  bool recover_status(unit* in_target) const;
  bool wind_pressure(unit* in_target, unit* in_from, const skill_effect_data& in_data) const;
  // Drops a sky unit to the ground lane, with the caster side's defence cut and, for
  // skill 90, the caster's hp cut.
  bool gravity(unit* in_target, unit* in_from, const skill_effect_data& in_data) const;
  // Skill 11's dazzle kills at once when the caster holds ability 342 (not bosses or dragons).
  bool check_dead_after_dazzle(unit* in_target, unit* in_from, const skill_effect_data& in_data) const;
};

}  // namespace vesk::obj::unit::stat::util
