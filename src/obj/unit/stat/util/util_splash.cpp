/*
 * Turns one splash point into separate hits on the units around it. The side lists supply
 * candidates, a filter keeps living, ready units in reach, and only then does each one go through
 * util_hurt.
 */
#include "obj/unit/stat/util/util_splash.h"

#include <vector>

#include "obj/team/util/util_enemy_team.h"
#include "obj/team/util/util_my_team.h"
#include "obj/unit/stat/util/util_hurt.h"
#include "obj/unit/unit.h"

namespace vesk::obj::unit::stat::util {

util_splash& util_splash::getInstance() {
  static util_splash instance;
  return instance;
}

bool util_splash::attack(double in_x, double in_y, int32_t in_team, int32_t in_pos_type, const unit* in_except_unit,
                         double in_attack, double in_attack_origin, double in_splash_ratio) const {
  if (in_splash_ratio <= 0) return false;
  std::vector<std::shared_ptr<unit>> candidates;
  auto take = [&](const team::util::util_team_abstract& in_side) {
    if (auto v = in_side.get_unit_vec(true, in_except_unit, false))
      candidates.insert(candidates.end(), v->begin(), v->end());
  };
  // Team 1 runs only the first line and team 2 only the second; any other value runs both.
  if (in_team != 2) take(team::util::util_my_team::getInstance());
  if (in_team != 1) take(team::util::util_enemy_team::getInstance());
  std::vector<std::shared_ptr<unit>> in_reach;
  // An offset of 100 by 120 gives 24400 and is hit; 100 by 130 gives 26900 and is not.
  for (const auto& u : candidates)
    if (u && !u->is_dead() && u->did_reset() && u->data() &&
        is_in_reach(in_x, in_y, in_pos_type, u->center_x(), u->center_y(), u->pos_type()))
      in_reach.push_back(u);
  // Hits after the scan: a splash that kills may change the side lists.
  for (const auto& u : in_reach)
    util_hurt::getInstance().hurt(u.get(), nullptr, in_attack, in_attack_origin, 0, in_splash_ratio - 1, -1, -1, false,
                                  0, 0, false, 0, false, false, -1, -1);
  // Reports reach, not damage: the results of hurt are ignored, so a dodged hit still counts.
  return !in_reach.empty();
}

}  // namespace vesk::obj::unit::stat::util
