/*
 * Runs the answers of a unit that was hit and is still alive. use_ability first offers the four
 * low-hp self skills for whatever kind of hit it was, then, for a plain hit with a known attacker,
 * goes on to dazzle, strike back, summon and at last reflect. An answer needs its record in the
 * hurt unit's ability container and is skipped without one. The attacker's state is tested anew
 * before each of them, so a change made by an earlier answer is noticed.
 */
#include "obj/unit/util/util_ability_after_hurt.h"

#include "logic/ability/ability_container.h"
#include "logic/ability/ability_stat_data.h"
#include "logic/battle/battle_manager.h"
#include "logic/services/monster_service.h"
#include "logic/services/registry.h"
#include "obj/unit/data/unit_data.h"
#include "obj/unit/skill_record/skill_effect_data.h"
#include "obj/unit/stat/util/util_buff.h"
#include "obj/unit/stat/util/util_hurt.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_enum.h"
#include "obj/unit/unit_list.h"
#include "obj/unit/unit_manager.h"
#include "obj/unit/util/util_ability.h"

namespace vesk::obj::unit::util {

namespace {

constexpr int HEAL_SELF_WHEN_HP_LOW = 15;
constexpr int SHIELD_SELF_WHEN_HP_LOW = 18;
constexpr int CLOCKING_SELF_WHEN_HP_LOW = 20;
constexpr int BERSERKER_SELF_WHEN_HP_LOW = 115;
constexpr int DAZZLE_HURT = 34;
constexpr int COUNTER_ATTACK = 26;
constexpr int MARTIN_MINI_COUNTER_ATTACK = 47;
constexpr int MONSTER_INDEX_MARTIN_MINI = 16;
constexpr int REFLECT = 32;
constexpr int REFLECT_WHEN_BOSS = 23;
constexpr int REFLECT_WHEN_SKY_UNIT = 291;
// Threshold of the heal alone; the other low-hp abilities bring theirs in the record's ratio.
constexpr double HEAL_HP_RATIO = 0.3;
constexpr int BUFF_DAZZLE = 1;
constexpr int DAMAGE_TYPE_REFLECT = 7;

// A Martin mini behind the hurt unit that goes first for the attacker and dies after
// its first attack.
void counter_martin_mini(unit& in_unit, const unit& in_attacker) {
  auto list = ::vesk::logic::battle::battle_manager::getInstance().get_monster_list_using_team(in_unit.team());
  if (!list) return;
  // Team 1 gets the summon 100 beyond its left edge, other teams 100 beyond the right one: left()
  // 400 gives x 300. The y is the attacker's, so both stand at the same height.
  const double x = in_unit.team() == 1 ? in_unit.left() - 100 : in_unit.right() + 100;
  ::vesk::logic::services::monsters().make_monster_using_summon({.monster_index = MONSTER_INDEX_MARTIN_MINI,
                                                                 .x = x,
                                                                 .y = in_attacker.y(),
                                                                 .maker = &in_unit,
                                                                 .list = list.get(),
                                                                 .additional_info = in_attacker.id()});
}

}  // namespace

util_ability_after_hurt& util_ability_after_hurt::getInstance() {
  static util_ability_after_hurt instance;
  return instance;
}

void util_ability_after_hurt::low_hp(unit& in_unit, int in_ability, bool in_fixed_ratio) const {
  const auto* record = in_unit.ability_data()->get_ability_stat_data(in_ability);
  // A max hp below 1 ends here, which also keeps the division below from a zero divisor.
  if (!record || !in_unit.data() || in_unit.data()->max_hp() < 1) return;
  const double ratio = in_unit.data()->hp() / in_unit.data()->max_hp();
  // The limit itself still counts as low: 30 of 100 hp is 0.3 and triggers the heal, 31 does not.
  if (ratio > (in_fixed_ratio ? HEAL_HP_RATIO : record->ratio())) return;
  // At the unit itself, with no roll first; the ability leaves once the skill is used.
  util_ability::getInstance().use_skill(&in_unit, record, 3, true, true);
}

void util_ability_after_hurt::reflect(unit& in_attacker, double in_damage, double in_ratio) const {
  const double reflected = in_damage * in_ratio;
  // Less than one point is dropped: damage 40 at ratio 0.02 is 0.8 and does nothing, at 0.05 it is
  // 2 and lands.
  if (reflected < 1) return;
  stat::util::util_hurt::getInstance().hurt(&in_attacker, nullptr, reflected, reflected, DAMAGE_TYPE_REFLECT, 0, -1, -1,
                                            false, 0, 0, false, 0, false, true, -1, -1);
}

bool util_ability_after_hurt::use_ability(unit* in_unit, unit* in_attacker, double in_damage, bool in_is_skill_attack,
                                          bool in_is_enable_reflect) const {
  // True only says that the unit was fit to react, not that an ability fired.
  if (!in_unit || in_unit->is_dead() || !in_unit->ability_data()) return false;
  // These stand before the attacker check, so skill hits and hits without an attacker can set them
  // off too. low_hp reads the hp afresh each time, so any hp regained by then counts for the
  // abilities after it.
  low_hp(*in_unit, HEAL_SELF_WHEN_HP_LOW, true);
  low_hp(*in_unit, SHIELD_SELF_WHEN_HP_LOW, false);
  low_hp(*in_unit, CLOCKING_SELF_WHEN_HP_LOW, false);
  low_hp(*in_unit, BERSERKER_SELF_WHEN_HP_LOW, false);
  if (in_is_skill_attack || !in_attacker) return true;

  const auto* abilities = in_unit->ability_data();
  // Yields the record when it exists and may be used now, else null, so callers can test and read
  // it in one step.
  const auto usable = [&](int in_id) {
    const auto* r = abilities->get_ability_stat_data(in_id);
    return r && r->is_enable_use(1, false) ? r : nullptr;
  };
  // This one skips usable: the record's probability travels in the effect values instead of being
  // tested here.
  if (const auto* r = abilities->get_ability_stat_data(DAZZLE_HURT); r && in_attacker->is_hurt_enable()) {
    const ::vesk::obj::unit::skill_record::skill_effect_data values(-1, r->duration(), 1, r->probability(), BUFF_DAZZLE,
                                                                    nullptr, 0, false, 0, 0, true);
    stat::util::util_buff::getInstance().do_buff(in_attacker, nullptr, &values);
  }
  // The strike back also needs a unit free to act and an attacker it can reach; a range priority
  // of -1 rules it out.
  if (usable(COUNTER_ATTACK) && in_attacker->is_hurt_enable() && in_unit->is_action_enable_state() &&
      unit_manager::calc_range_type_priority(in_unit->unit_type(), in_unit->pos_type(), in_unit->range(),
                                             in_unit->attack_type(), in_attacker->pos_type(),
                                             in_attacker->range()) != -1)
    in_unit->attack(in_attacker->shared_unit());
  // Sky attackers draw no summon. The ability is asked last, only once the attacker qualifies.
  if (in_attacker->is_hurt_enable() && in_attacker->pos_type() != unit_enum::POS_TYPE_SKY &&
      usable(MARTIN_MINI_COUNTER_ATTACK))
    counter_martin_mini(*in_unit, *in_attacker);
  if (!in_is_enable_reflect) return true;
  // The three reflections are independent and land as separate hits: damage 200 with ratios 0.1
  // and 0.2 gives 20 and then 40 if both apply.
  if (const auto* r = usable(REFLECT); r && in_attacker->is_hurt_enable()) reflect(*in_attacker, in_damage, r->ratio());
  if (const auto* r = usable(REFLECT_WHEN_BOSS); r && in_attacker->is_hurt_enable()) {
    const int type = ::vesk::logic::services::monsters().get_monster_type(*in_attacker);
    if (type == 1 || type == 3) reflect(*in_attacker, in_damage, r->ratio());
  }
  if (const auto* r = usable(REFLECT_WHEN_SKY_UNIT);
      r && in_attacker->pos_type() == unit_enum::POS_TYPE_SKY && in_attacker->is_hurt_enable())
    reflect(*in_attacker, in_damage, r->ratio());
  return true;
}

}  // namespace vesk::obj::unit::util
