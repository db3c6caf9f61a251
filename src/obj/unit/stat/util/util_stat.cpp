/*
 * Computes a unit's growing stats and writes them into its unit_stat as origin values. For each
 * stat the star first raises the per-level increment, then the level and reinforcement parts are
 * built from that raised increment. Transcendence does not touch the origin value; it goes on top
 * as a buff.
 */
#include "obj/unit/stat/util/util_stat.h"

#include <algorithm>

#include "logic/util/util.h"
#include "obj/unit/stat/buff_enum.h"
#include "obj/unit/stat/stat_enum.h"
#include "obj/unit/stat/unit_base_stat.h"
#include "obj/unit/stat/unit_stat.h"

namespace vesk::obj::unit::stat::util {

using logic::util::util;

// With increment 10 and k 2, star 3 gives 10 + 2 x 2 = 14, and star 7 counts as 5 and gives 18.
double util_stat::star_increment(double in_increment, int32_t in_star, double in_k) {
  if (in_increment == 0 || in_star < 2) return in_increment;
  return in_increment + in_k * (std::min(in_star, 5) - 1);
}

// Rounding each part apart matters: base 100, increment 2.4, level 2 and reinforcement 1 give 102
// + 2 = 104, while one joint rounding would give 105.
double util_stat::level_value(double in_base, double in_increment, int32_t in_lv, int32_t in_reinforcement_lv) {
  const double lv_part = in_lv < 2 ? in_base : util::round(in_base + in_increment * (in_lv - 1));
  const double reinforcement_part = in_reinforcement_lv < 1 ? 0 : util::round(in_increment * in_reinforcement_lv);
  return lv_part + reinforcement_part;
}

bool util_stat::refresh_stat(unit_stat* in_stat, const unit_base_stat* in_base_stat, int32_t in_lv,
                             int32_t in_reinforcement_lv, int32_t in_star, int32_t in_transcedence_lv) const {
  if (!in_stat || !in_base_stat || in_lv < 1) return false;
  struct grow {
    int32_t stat_id;
    double base;
    double increment;
    double k;
  };
  const grow rows[] = {
      {stat_enum::INDEX_ATTACK, double(in_base_stat->base_attack()), in_base_stat->lv_inc_attack(), 2},
      {stat_enum::INDEX_SKILL_ATTACK, double(in_base_stat->base_skill_attack()), in_base_stat->lv_inc_skill_attack(),
       2},
      {stat_enum::INDEX_DEFENCE, double(in_base_stat->base_defence()), in_base_stat->lv_inc_defence(), 2},
      {stat_enum::INDEX_SKILL_DEFENCE, double(in_base_stat->base_skill_defence()), in_base_stat->lv_inc_skill_defence(),
       2},
      {stat_enum::INDEX_HP, double(in_base_stat->base_hp()), in_base_stat->lv_inc_hp(), 25},
  };
  for (const auto& r : rows) {
    const double inc = star_increment(r.increment, in_star, r.k);
    auto* item = in_stat->get_stat(r.stat_id);
    // A missing stat stops the loop, but the rows before it have already been written.
    if (!item) return false;
    item->set_origin_value(level_value(r.base, inc, in_lv, in_reinforcement_lv));
    // Transcendence level 3 adds a ratio of 0.3.
    if (in_transcedence_lv >= 1)
      in_stat->buff_stat(r.stat_id, TRANSCEDENCE_BUFF_RATIO * in_transcedence_lv, buff_enum::ID_TYPE_INFINITY);
  }
  return true;
}

}  // namespace vesk::obj::unit::stat::util
