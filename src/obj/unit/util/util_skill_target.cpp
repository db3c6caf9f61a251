/*
 * Turns a target type into the units a skill hits. find_target settles summons and self casts at
 * once; otherwise it takes the candidates of one side and hands them to the rule stored for the
 * target type. A rule filters by unit kind, range, lane or screen half, and the single-target
 * rules then let pick_one choose by action type. Attacks also drop units that are immune or cannot
 * be hurt. The rule table is built once and then only read, and a probe differs from a real cast
 * only in leaving the agro unit's skill state alone.
 */
#include "obj/unit/util/util_skill_target.h"

#include <cmath>

#include "logic/ability/ability_enum.h"
#include "logic/enums.h"
#include "logic/services/monster_service.h"
#include "logic/services/registry.h"
#include "obj/team/util/util_enemy_team.h"
#include "obj/team/util/util_my_team.h"
#include "obj/unit/data/unit_data.h"
#include "obj/unit/skill_record/local_data.h"
#include "obj/unit/skill_record/skill_data.h"
#include "obj/unit/skill_record/skill_enum.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_enum.h"
#include "obj/unit/unit_manager.h"
#include "obj/unit/util/util_ability.h"

namespace vesk::obj::unit::util {

namespace {

using sk = ::vesk::obj::unit::skill_record::skill_enum;
using ab = ::vesk::logic::ability::ability_enum;

constexpr int SUB_TYPE_ATTACK = 0;
constexpr int SUB_TYPE_DEFENCE = 2;
constexpr int SUB_TYPE_SUMMON = 4;
constexpr int SUB_TYPE_RACCOON = 99;
constexpr int RANGE_SHORT = 0;
constexpr int POS_GROUND = 0;
constexpr int POS_SKY = 1;
// A count for first that is large enough to keep the whole list in practice.
constexpr int ALL = 9999;

// A value other than TEAM_ENEMY falls to the player's side, matching how candidates settles its
// own side.
const team::util::util_team_abstract& side_of(int in_team) {
  if (in_team == unit_enum::TEAM_ENEMY) return team::util::util_enemy_team::getInstance();
  return team::util::util_my_team::getInstance();
}

bool has(const unit& in_unit, int in_ability) { return util_ability::getInstance().has_ability(&in_unit, in_ability); }

// pet_manager.is_raccoon_type: the raccoon kinds of the pet table.
bool is_raccoon(const unit& in_unit) {
  if (in_unit.unit_type() != unit_enum::UNIT_TYPE_PET) return false;
  const int i = in_unit.index();
  return i == 45 || i == 54 || i == 55 || i == 61;
}

// A null source is not big, so a search without a source gets no immunity exception.
bool is_big(const unit* in_unit) {
  return in_unit && (in_unit->unit_type() == unit_enum::UNIT_TYPE_MONSTER_BIG ||
                     in_unit->unit_type() == unit_enum::UNIT_TYPE_MONSTER_BIG_OBJ);
}

// Hit points are compared in whole points: 50.7 and 50.2 both count as 50 and tie.
double whole(double in_value) { return std::floor(in_value); }

// An equal value replaces the kept candidate only for the source's own target, or
// when there is no source to ask.
bool wins_tie(const unit& in_candidate, const unit* in_from) {
  return !in_from || !in_from->data() || in_candidate.id() == in_from->data()->target_id();
}

// Takes from the front in list order, without ranking; a shorter list comes back whole.
util_skill_target::unit_vec first(const util_skill_target::unit_vec& in_list, std::size_t in_count) {
  util_skill_target::unit_vec out;
  for (const auto& u : in_list) {
    if (out.size() >= in_count) break;
    out.push_back(u);
  }
  return out;
}

}  // namespace

util_skill_target& util_skill_target::getInstance() {
  static util_skill_target instance;
  return instance;
}

util_skill_target::unit_vec util_skill_target::find_target_using_index(int in_skill_index, unit* in_from,
                                                                       int in_target_type, bool in_is_for_use) const {
  if (!in_from) return {};
  const auto record = ::vesk::obj::unit::skill_record::local_data::getInstance().get_data_using_index(in_skill_index);
  if (!record) return {};
  // The side comes from team_for_find_target, and the target type from the caller instead of the
  // record, so a changed target type still uses the record's action type and target team.
  return find_target(in_from->team_for_find_target(), in_from, in_skill_index, record->action_type(), in_target_type,
                     record->target_team(), in_is_for_use);
}

util_skill_target::unit_vec util_skill_target::candidates(int in_team, unit* in_from, int in_skill_index,
                                                          int in_action_type, int in_target_type, int in_target_team,
                                                          bool in_is_for_use) const {
  // The target team is relative to the searching side: TARGET_TEAM_ENEMY searched from TEAM_ENEMY
  // gives the player's units. Another target team value yields no candidates.
  int side = 0;
  const int own = in_team == unit_enum::TEAM_ENEMY ? unit_enum::TEAM_ENEMY : unit_enum::TEAM_MY;
  const int other = own == unit_enum::TEAM_ENEMY ? unit_enum::TEAM_MY : unit_enum::TEAM_ENEMY;
  if (in_target_team == sk::TARGET_TEAM_MY)
    side = own;
  else if (in_target_team == sk::TARGET_TEAM_ENEMY)
    side = other;
  else
    return {};
  const auto& team = side_of(side);
  const bool is_attack = in_action_type == sk::ACTION_TYPE_ATTACK;
  // Only an attack names its source as the unit to leave out; a heal or buff passes null, so the
  // caster can be among its own candidates.
  const unit* left_out = is_attack ? in_from : nullptr;
  // An agro unit with uses left draws every all-target attack skill but the trial's.
  if (is_attack && in_target_type == sk::TARGET_TYPE_ALL &&
      in_skill_index != static_cast<int>(sk::INDEX_THUNDER_BLACK_TRIAL)) {
    auto agro = team.get_unit_using_skill_index(static_cast<int>(sk::INDEX_AGRO_ATTACK_SKILL_ALL));
    // The agro unit replaces the whole side as sole candidate. It still goes through the filter of
    // the all-target rule, so if it is immune or cannot be hurt the attack hits nobody, not the
    // rest of the side.
    if (agro && !agro->is_dead() && agro->data() && agro->data()->has_enough_skill_count() && agro.get() != in_from) {
      // Changed for a real cast only; a search that just asks whether targets exist must leave the
      // unit as it was.
      if (in_is_for_use) agro->set_skill_state(true);
      return {agro};
    }
  }
  auto list = team.get_unit_vec(true, left_out, false);
  return list ? *list : unit_vec{};
}

// Actions other than attacks pass unchecked. For an attack, a unit without ability data is
// refused, and a big monster as source ignores both immunities when the exception is allowed, but
// still has to respect is_hurt_enable.
bool util_skill_target::passes_action(const unit& in_unit, const unit* in_from, int in_action_type,
                                      bool in_big_exception) const {
  if (in_action_type != sk::ACTION_TYPE_ATTACK) return true;
  if (!in_unit.ability_data()) return false;
  const bool from_big = in_big_exception && is_big(in_from);
  if (!from_big && (has(in_unit, ab::TYPE_SKILL_ATTACK_IMMUNITY) || has(in_unit, ab::TYPE_SKILL_IMMUNITY)))
    return false;
  return in_unit.is_hurt_enable();
}

// A negative field, or side 0, switches its check off, so an empty filter tests the action alone.
// The checks add up: a unit must pass each one that is set.
bool util_skill_target::passes(const unit& in_unit, const filter& in_filter, const unit* in_from,
                               int in_action_type) const {
  if (in_filter.unit_type >= 0 && in_unit.unit_type() != in_filter.unit_type) return false;
  if (in_filter.sub_type >= 0) {
    // The raccoon value is never compared with a unit's sub type; it selects the index list in
    // is_raccoon, and only together with the pet unit type.
    if (in_filter.unit_type == unit_enum::UNIT_TYPE_PET && in_filter.sub_type == SUB_TYPE_RACCOON) {
      if (!is_raccoon(in_unit)) return false;
    } else if (unit_manager::getInstance().get_unit_sub_type(&in_unit) != in_filter.sub_type) {
      return false;
    }
  }
  if (in_filter.range >= 0 && in_unit.range() != in_filter.range) return false;
  if (in_filter.pos >= 0 && !unit_manager::is_same_pos_type(in_filter.pos, in_unit.pos_type())) return false;
  // Both side tests are strict, so a unit centred exactly on the middle belongs to the left half
  // and to the right half.
  const double middle = ::vesk::logic::enums::WIDTH / 2;
  if (in_filter.side == 1 && in_unit.center_x() > middle) return false;
  if (in_filter.side == 2 && in_unit.center_x() < middle) return false;
  return passes_action(in_unit, in_from, in_action_type, true);
}

// Chooses at most one unit. Attacks want the lowest hit points, heals the lowest share of hit
// points, other actions a short-range unit first and then the lowest hit points. Entries are
// dereferenced without a check, so the list must hold no nulls; select guarantees that.
util_skill_target::unit_vec util_skill_target::pick_one(const unit_vec& in_list, const unit* in_from,
                                                        int in_skill_index, int in_action_type) const {
  unit_ptr kept;
  auto& monsters = ::vesk::logic::services::monsters();
  const auto support_skip = [&](const unit& u) {
    return u.unit_type() == unit_enum::UNIT_TYPE_GAME_OBJ || monsters.is_boom_type(u.unit_type(), u.index());
  };
  if (in_action_type == sk::ACTION_TYPE_ATTACK) {
    for (const auto& u : in_list) {
      // The first agro unit in list order wins at once, whatever its hit points. Sky agro draws
      // only a source that is itself in the sky.
      if ((in_from && in_from->pos_type() == POS_SKY && has(*u, ab::TYPE_AGRO_SKY)) || has(*u, ab::TYPE_AGRO))
        return {u};
      // On equal whole hit points the earlier unit stays unless the later one is the source's
      // current target. Without a source or its data, the last of the equals wins.
      if (!kept || whole(u->hp()) < whole(kept->hp()) || (whole(u->hp()) == whole(kept->hp()) && wins_tie(*u, in_from)))
        kept = u;
    }
  } else if (in_action_type == sk::ACTION_TYPE_HEAL) {
    double kept_ratio = 0;
    for (const auto& u : in_list) {
      // Skipping a whole maximum of 0 keeps the division below from dividing by zero.
      if (support_skip(*u) || !u->data() || whole(u->data()->max_hp()) == 0) continue;
      const double ratio = u->hp() / whole(u->data()->max_hp());
      // Full units need no heal, so a side at full health gives an empty result. Only the maximum
      // is rounded down: 99.5 of 100.4 gives 0.995 and stays, while 100.2 of 100.9 gives 1.002 and
      // counts as full.
      if (ratio >= 1) continue;
      // Here a tie goes to the later unit, and the source's own target has no say.
      if (!kept || ratio <= kept_ratio) {
        kept = u;
        kept_ratio = ratio;
      }
    }
  } else {
    // These three skills go to an agro unit before range or hit points are looked at. Unlike for
    // attacks, sky agro counts whatever lane the source is in.
    const bool draws = in_skill_index == static_cast<int>(sk::INDEX_SHIELD) ||
                       in_skill_index == static_cast<int>(sk::INDEX_SHIELD_PET_POCHI) ||
                       in_skill_index == static_cast<int>(sk::INDEX_DEFENCE_UP);
    for (const auto& u : in_list) {
      if (support_skip(*u)) continue;
      if (draws && (has(*u, ab::TYPE_AGRO_SKY) || has(*u, ab::TYPE_AGRO))) return {u};
      if (!kept) {
        kept = u;
        continue;
      }
      // Range outranks hit points: a short-range unit with 900 replaces a kept longer-range one
      // with 10, and is never replaced by one. Hit points decide only between two units of the
      // same kind.
      const bool short_u = u->range() == RANGE_SHORT, short_kept = kept->range() == RANGE_SHORT;
      if (short_u != short_kept) {
        if (short_u) kept = u;
        continue;
      }
      if (whole(u->hp()) < whole(kept->hp()) || (whole(u->hp()) == whole(kept->hp()) && wins_tie(*u, in_from)))
        kept = u;
    }
  }
  return kept ? unit_vec{kept} : unit_vec{};
}

util_skill_target::unit_vec util_skill_target::find_target(int in_team, unit* in_from, int in_skill_index,
                                                           int in_action_type, int in_target_type, int in_target_team,
                                                           bool in_is_for_use) const {
  if (in_action_type == sk::ACTION_TYPE_SUMMON) return {};
  // A self cast skips candidates and filters, so neither agro nor immunity can affect it. The
  // source must already be owned by a shared_ptr, or shared_from_this throws.
  if (in_target_type == sk::TARGET_TYPE_MYSELF) {
    if (!in_from) return {};
    return {std::static_pointer_cast<unit>(in_from->shared_from_this())};
  }
  const auto list =
      candidates(in_team, in_from, in_skill_index, in_action_type, in_target_type, in_target_team, in_is_for_use);
  if (list.empty()) return {};

  // The search only refers to the local list, so a rule must return its own vector and not keep
  // the search.
  const search q{*this, list, in_from, in_skill_index, in_action_type};
  const auto& table = rules();
  auto it = table.find(in_target_type);
  return it == table.end() ? unit_vec{} : it->second(q);
}

// The candidates that pass a filter, in their order.
util_skill_target::unit_vec util_skill_target::search::select(const filter& in_filter) const {
  unit_vec out;
  for (const auto& u : list)
    if (u && self.passes(*u, in_filter, from, action_type)) out.push_back(u);
  return out;
}

// Filtering comes before choosing, so an agro unit that fails the filter cannot draw a
// single-target attack; the choice falls to the units left.
util_skill_target::unit_vec util_skill_target::search::one(const filter& in_filter) const {
  return self.pick_one(select(in_filter), from, skill_index, action_type);
}

// The search of each target type; a type not listed hits nobody.
const std::unordered_map<int, util_skill_target::rule>& util_skill_target::rules() {
  static const std::unordered_map<int, rule> table = [] {
    // The lambdas read this constant without capturing it. A capture would stop them from
    // converting to the plain function pointer that rule is.
    const int pet = unit_enum::UNIT_TYPE_PET;
    std::unordered_map<int, rule> t;
    t[sk::TARGET_TYPE_ALL] = [](const search& q) { return q.select({}); };
    t[sk::TARGET_TYPE_GROUND] = [](const search& q) { return q.select({.pos = POS_GROUND}); };
    t[sk::TARGET_TYPE_ONE] = [](const search& q) { return q.one({}); };
    // Matters for heals and buffs, whose candidates may include the caster.
    t[sk::TARGET_TYPE_ALL_EXCEPT_ME] = [](const search& q) {
      unit_vec out;
      for (const auto& u : q.select({}))
        if (u.get() != q.from) out.push_back(u);
      return out;
    };
    t[sk::TARGET_TYPE_GROUND_SHORT] = [](const search& q) {
      return q.select({.range = RANGE_SHORT, .pos = POS_GROUND});
    };
    t[sk::TARGET_TYPE_SKY] = [](const search& q) { return q.select({.pos = POS_SKY}); };
    t[sk::TARGET_TYPE_ALL_LEFT] = [](const search& q) { return q.select({.side = 1}); };
    t[sk::TARGET_TYPE_ALL_RIGHT] = [](const search& q) { return q.select({.side = 2}); };
    t[sk::TARGET_TYPE_GROUND_LEFT] = [](const search& q) { return q.select({.pos = POS_GROUND, .side = 1}); };
    t[sk::TARGET_TYPE_GROUND_RIGHT] = [](const search& q) { return q.select({.pos = POS_GROUND, .side = 2}); };
    t[sk::TARGET_TYPE_SKY_LEFT] = [](const search& q) { return q.select({.pos = POS_SKY, .side = 1}); };
    t[sk::TARGET_TYPE_SKY_RIGHT] = [](const search& q) { return q.select({.pos = POS_SKY, .side = 2}); };
    // Only the first hero in the list is considered, and a living one is taken without the
    // immunity checks. If it is dead or there is none, the cast falls back to the usual single
    // choice among all candidates.
    t[sk::TARGET_TYPE_HERO] = [](const search& q) {
      for (const auto& u : q.list) {
        if (!u || u->unit_type() != unit_enum::UNIT_TYPE_HERO) continue;
        if (!u->is_dead()) return unit_vec{u};
        break;
      }
      return q.one({});
    };
    t[sk::TARGET_TYPE_SHORT] = [](const search& q) { return q.select({.range = RANGE_SHORT}); };
    t[sk::TARGET_TYPE_SHORT_EXCEPT_SUMMON] = [](const search& q) {
      unit_vec out;
      for (const auto& u : q.list) {
        const int type = u ? u->unit_type() : -1;
        // Excludes a whole span of unit types, so it depends on their numeric order; a type
        // numbered between these two would be excluded as well.
        if (!u || (type >= unit_enum::UNIT_TYPE_MONSTER && type <= unit_enum::UNIT_TYPE_MONSTER_BIG_OBJ)) continue;
        if (u->range() == RANGE_SHORT && q.self.passes_action(*u, q.from, q.action_type, true)) out.push_back(u);
      }
      return out;
    };
    t[sk::TARGET_TYPE_ALL_EXCEPT_BOSS] = [](const search& q) {
      auto& monsters = ::vesk::logic::services::monsters();
      unit_vec out;
      for (const auto& u : q.select({})) {
        const int type = monsters.get_monster_type(*u);
        // Types 1, 2 and 3 are dropped; a unit with 0 or 4 stays.
        if (type < 1 || type > 3) out.push_back(u);
      }
      return out;
    };
    t[sk::TARGET_TYPE_PET_SHORT_ATTACK_ONE] = [](const search& q) {
      return q.one({.unit_type = pet, .sub_type = SUB_TYPE_ATTACK, .range = RANGE_SHORT});
    };
    t[sk::TARGET_TYPE_PET_SHORT_ATTACK_ALL] = [](const search& q) {
      return first(q.select({.unit_type = pet, .sub_type = SUB_TYPE_ATTACK, .range = RANGE_SHORT}), ALL);
    };
    // Calls passes_action without the big exception, so skill immunity protects a pet here even
    // from a big monster, unlike in the rules built on select.
    t[sk::TARGET_TYPE_PET_ALL_EXCEPT_PET_DEFENCE_TYPE] = [](const search& q) {
      unit_vec out;
      for (const auto& u : q.list)
        if (u && u->unit_type() == pet && unit_manager::getInstance().get_unit_sub_type(u.get()) != SUB_TYPE_DEFENCE &&
            q.self.passes_action(*u, q.from, q.action_type, false))
          out.push_back(u);
      return out;
    };
    t[sk::TARGET_TYPE_PET_SUMMON_ONE] = [](const search& q) {
      return q.one({.unit_type = pet, .sub_type = SUB_TYPE_SUMMON});
    };
    t[sk::TARGET_TYPE_PET_SUMMON_ALL] = [](const search& q) {
      return first(q.select({.unit_type = pet, .sub_type = SUB_TYPE_SUMMON}), ALL);
    };
    // The first two that pass, in list order and without regard to hit points; a single candidate
    // gives a single hit.
    t[sk::TARGET_TYPE_TWO] = [](const search& q) { return first(q.select({}), 2); };
    t[sk::TARGET_TYPE_PET_RACCOON_TYPE] = [](const search& q) {
      return first(q.select({.unit_type = pet, .sub_type = SUB_TYPE_RACCOON}), ALL);
    };
    return t;
  }();
  return table;
}

}  // namespace vesk::obj::unit::util
