/*
 * Rolls a unit's shock ability for one swing and, on success, packs the duration, the damage over
 * time and the unit's skill attack values into a shared read-only effect record. Nothing is kept
 * between calls, so each call makes its own decision and its own record.
 */
#include "obj/unit/util/util_ability_before_attack.h"

#include "logic/ability/ability_container.h"
#include "logic/ability/ability_stat_data.h"
#include "obj/unit/data/hurt_dps_data.h"
#include "obj/unit/skill_record/skill_effect_data.h"
#include "obj/unit/stat/unit_stat.h"
#include "obj/unit/stat/util/util_buff.h"
#include "obj/unit/unit.h"
#include "obj/unit/util/util_ability.h"

namespace vesk::obj::unit::util {

namespace {
constexpr int ABILITY_SHOCK_DURING_ATTACK = 8;
constexpr int SKILL_SHOCK = 1;
constexpr int BUFF_SHOCK = 2;
}  // namespace

util_ability_before_attack& util_ability_before_attack::getInstance() {
  static util_ability_before_attack instance;
  return instance;
}

std::shared_ptr<const ::vesk::obj::unit::skill_record::skill_effect_data> util_ability_before_attack::find_ability(
    unit* in_unit) const {
  if (!in_unit || !in_unit->ability_data()) return nullptr;
  const auto* record = in_unit->ability_data()->get_ability_stat_data(ABILITY_SHOCK_DURING_ATTACK);
  // The roll happens in this check, so asking twice for one swing would roll twice.
  if (!record || !util_ability::getInstance().is_enable_use(record, in_unit, 1, false)) return nullptr;
  const auto* st = in_unit->stat();
  if (!st) return nullptr;
  // The result may be empty; the record then carries a null pointer and the shock comes without
  // damage over time. Otherwise it gets its own copy.
  auto dps =
      stat::util::util_buff::make_dps_data(st, in_unit->unit_type(), in_unit->index(), BUFF_SHOCK, record->ratio());
  // Ratio and probability 1: the shock lands once the ability's own roll has passed.
  return std::make_shared<const ::vesk::obj::unit::skill_record::skill_effect_data>(
      SKILL_SHOCK, record->duration(), 1, 1, BUFF_SHOCK, dps ? std::make_unique<data::hurt_dps_data>(*dps) : nullptr, 0,
      false, st->skill_attack(), st->origin_skill_attack_add_infinity(), true);
}

}  // namespace vesk::obj::unit::util
