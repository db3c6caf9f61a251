/*
 * Picks whom a unit attacks among the opposing team's living units and big monster parts. The
 * normal search filters each candidate, keeps one best record to the left and one to the right of
 * the searcher, and then compares the two. A searcher under obsession leaves that path early and
 * is given the candidate with the highest attack value instead. Both paths share the same filter,
 * so immunity and range rules hold for either.
 */
#include "obj/unit/state/util_find_target.h"

#include <algorithm>
#include <cmath>

#include "logic/ability/ability_container.h"
#include "logic/ability/ability_stat_data.h"
#include "logic/battle/battle_manager.h"
#include "obj/team/team_abstract.h"
#include "obj/team/util/util_team_abstract.h"
#include "obj/unit/stat/unit_stat.h"
#include "obj/unit/state/brain_abstract.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_enum.h"
#include "obj/unit/unit_manager.h"
#include "obj/unit/util/util_unit.h"

namespace vesk::obj::unit::state {

namespace {

bool has_ability(const unit& in_u, int in_id) {
  const auto* a = in_u.brain() ? in_u.brain()->ability_data() : nullptr;
  return a && a->has_ability(in_id);
}

team::team_abstract* fought_side(const unit& in_searcher) {
  return logic::battle::battle_manager::getInstance().get_opponent_team(in_searcher.team_for_find_target()).get();
}

// Reads the stats of the main unit that the manager returns for this one, and takes the larger of
// attack and skill attack. Without a main unit or stats the value is 0, so such a candidate can
// still be chosen when nothing stronger exists.
double strength(const unit& in_u) {
  const unit* main = ::vesk::obj::unit::util::util_unit::getInstance().get_main_unit(const_cast<unit*>(&in_u));
  const auto* st = main ? main->stat() : nullptr;
  return st ? std::max(st->attack(), st->skill_attack()) : 0;
}

}  // namespace

// out_priority is written only once the earlier tests have passed, so callers must not use it
// after a false result.
bool util_find_target::is_candidate(const unit& in_searcher, const unit& in_candidate, int& out_priority) {
  if (&in_candidate == &in_searcher) return false;
  if (in_candidate.unit_type() == unit_enum::UNIT_TYPE_MONSTER_BIG) return false;  // its parts stand for it
  if (!in_candidate.is_hurt_enable() || has_ability(in_candidate, TYPE_ATTACK_IMMUNITY)) return false;
  out_priority =
      unit_manager::calc_range_type_priority(in_searcher.unit_type(), in_searcher.pos_type(), in_searcher.range(),
                                             in_searcher.attack_type(), in_candidate.pos_type(), in_candidate.range());
  return out_priority != unit_enum::RANGE_TYPE_PRIORITY_DISABLE;
}

std::shared_ptr<unit> util_find_target::find_target(const unit& in_searcher) {
  team::team_abstract* side = fought_side(in_searcher);
  if (!side) return nullptr;
  // Obsession branches off before the test for living units, because its search also accepts parts
  // when no unit is left.
  if (has_ability(in_searcher, TYPE_OBSESSION)) return find_target_obsession(in_searcher);
  if (side->unit_items_alive().empty()) return nullptr;

  find_target_from_data from(in_searcher.unit_type());
  from.target = &in_searcher;
  from.range = in_searcher.range();
  from.pos_type = in_searcher.pos_type();
  from.attack_type = in_searcher.attack_type();
  from.left = in_searcher.left();
  from.right = in_searcher.right();
  from.y = in_searcher.y();
  from.is_sky_type = unit_manager::is_sky_type(from.pos_type);
  find_target_dest_data left, right;

  auto offer = [&](const std::shared_ptr<unit>& in_c) {
    int priority = -1;
    if (!in_c || !is_candidate(in_searcher, *in_c, priority)) return;
    find_target_dest_data cand;
    cand.target = in_c;
    cand.range_type_priority = priority;
    cand.dist_y = std::abs(in_c->y() - from.y);
    cand.has_agro = has_ability(*in_c, TYPE_AGRO);
    // Only a candidate wholly to the left counts as left; an overlapping one goes to the right
    // record. For a searcher spanning 100 to 150, a candidate at 40 to 80 is left at distance 20,
    // and one at 120 to 170 is right at distance 30.
    const bool is_left = in_c->right() < from.left;
    cand.dist_x = is_left ? from.left - in_c->right() : std::abs(in_c->left() - from.right);
    find_target_dest_data& record = is_left ? left : right;
    if (is_enable_change_target(from, record, cand, *in_c)) record = cand;
  };
  // The order matters: the distance tests accept equal values, so on a tie a later unit replaces
  // an earlier one and a part replaces a unit.
  for (const auto& u : side->unit_items_alive()) offer(u);
  for (const auto& part : side->monster_big_obj_items()) offer(part);

  if (!left.target) return right.target;
  if (!right.target) return left.target;
  // Between the sides a taunt decides first, then the higher range priority, then the smaller
  // horizontal gap. Equal gaps go to the right.
  if (left.has_agro != right.has_agro) return left.has_agro ? left.target : right.target;
  if (left.range_type_priority != right.range_type_priority)
    return left.range_type_priority > right.range_type_priority ? left.target : right.target;
  return left.dist_x < right.dist_x ? left.target : right.target;
}

// Tests run from strongest to weakest and the first that applies decides, so moving one changes
// who is targeted. The sky taunts stand before the check of the record's own taunt, which lets
// them replace a target that already taunts.
bool util_find_target::is_enable_change_target(const find_target_from_data& in_from,
                                               const find_target_dest_data& in_record,
                                               const find_target_dest_data& in_candidate,
                                               const unit& in_candidate_unit) {
  if (!in_record.target) return true;
  if (in_from.is_sky_type) {
    if (has_ability(in_candidate_unit, TYPE_AGRO_SKY)) return true;
    if (unit_manager::is_sky_type(in_candidate_unit.pos_type()) && in_candidate.has_agro) return true;
  }
  if (in_record.has_agro) return false;
  if (in_candidate.has_agro) return true;
  // In a both-side battle range priority and row are ignored within a side, and the horizontal gap
  // alone decides.
  if (logic::battle::battle_manager::getInstance().is_battle_both_side())
    return in_candidate.dist_x <= in_record.dist_x;
  if (in_candidate.range_type_priority != in_record.range_type_priority)
    return in_candidate.range_type_priority > in_record.range_type_priority;
  if (in_from.is_sky_type && !unit_manager::is_sky_type(in_candidate_unit.pos_type()))
    return in_candidate.dist_x <= in_record.dist_x;
  // For the remaining pairs the nearer row wins, even if it is farther along x: a candidate 10
  // rows off in y and 300 away in x replaces a record with 40 and 100.
  return in_candidate.dist_y <= in_record.dist_y;
}

// Relies on find_target having checked the opposing team for null. Units and parts are ranked
// separately because their ties resolve differently.
std::shared_ptr<unit> util_find_target::find_target_obsession(const unit& in_searcher) {
  team::team_abstract* side = fought_side(in_searcher);
  std::shared_ptr<unit> best_unit, best_part;
  double unit_value = 0, part_value = 0;
  for (const auto& u : side->unit_items_alive()) {
    int priority = -1;
    if (!u || !is_candidate(in_searcher, *u, priority)) continue;
    const double v = strength(*u);
    if (!best_unit || v > unit_value) best_unit = u, unit_value = v;  // an equal value keeps the earlier
  }
  for (const auto& p : side->monster_big_obj_items()) {
    int priority = -1;
    if (!p || !is_candidate(in_searcher, *p, priority)) continue;
    const double v = strength(*p);
    if (!best_part || v >= part_value) best_part = p, part_value = v;  // an equal value takes the later
  }
  // Equal values favour the part: 50 against 50 returns best_part, while 51 against 50 returns
  // best_unit.
  if (best_unit && best_part) return unit_value > part_value ? best_unit : best_part;
  return best_unit ? best_unit : best_part;
}

}  // namespace vesk::obj::unit::state
