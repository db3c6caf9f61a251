/*
 * Decides what an attacker's abilities add once one of its hits has landed on a target.
 * use_ability splits on the kind of hit: a skill hit can at most lay a stun, while a normal hit
 * runs through life steal, control and damage-over-time buffs, follow-up strikes and a drum bomb.
 * Steps that act at once roll their probability here; the buff helpers instead hand the scaled
 * probability to do_buff inside the effect values. Nothing is kept between calls, so the outcome
 * rests on the two units, their ability records and the random draws.
 */
#include "obj/unit/util/util_ability_after_attack.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "logic/ability/ability_container.h"
#include "logic/ability/ability_stat_data.h"
#include "logic/battle/battle_manager.h"
#include "logic/services/monster_service.h"
#include "logic/services/registry.h"
#include "obj/team/team_abstract.h"
#include "obj/unit/data/hurt_dps_data.h"
#include "obj/unit/data/unit_data.h"
#include "obj/unit/skill_record/skill_effect_data.h"
#include "obj/unit/stat/buff_enum.h"
#include "obj/unit/stat/unit_stat.h"
#include "obj/unit/stat/util/util_buff.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_enum.h"
#include "obj/unit/util/util_ability.h"
#include "platform/core/clock.h"

namespace vesk::obj::unit::util {

namespace {

using effect = ::vesk::obj::unit::skill_record::skill_effect_data;

constexpr int BLOOD_SUCKING = 33;
constexpr int SKILL_FLAT = 154;
constexpr int HURT_MOTION_ALL = 155;
constexpr int SHOCK_DURING_ATTACK = 8;
constexpr int BLEEDING_DURING_ATTACK = 31;
constexpr int POISON_DURING_ATTACK = 10;
constexpr int WIND_PRESSURE_DURING_ATTACK = 37;
constexpr int DAZZLE_DURING_ATTACK = 42;
constexpr int DRAGONS_CLAW_DURING_ATTACK = 38;
constexpr int THUNDER_BLACK_DURING_ATTACK = 55;
constexpr int FIREBALL_DURING_ATTACK = 56;
constexpr int DRUM_BOMB_DURING_ATTACK = 84;
constexpr int PUMPKIN_CURSE_DURING_ATTACK = 325;
constexpr int SKILL_DAMAGE_ADD_WHEN_PUMPKIN_CURSE = 344;
constexpr int STUN_AFTER_SKILL_USE = 314;

constexpr int EFFECT_BLOOD_SUCKING = 17;
constexpr unsigned BLOOD_SUCKING_COLOR = 0xC706F1;
constexpr unsigned BLOOD_SUCKING_SIZE = 45;
constexpr double FRAME_MS = 1000.0 / 60.0;

// Unlike util_ability::is_prob_ok this draws for every probability, even 0 or 1, so each call
// takes one number from the random source.
bool local_roll(double in_probability) { return platform::random() <= in_probability; }

double skill_attack_of(const unit& in_unit) { return in_unit.stat() ? in_unit.stat()->skill_attack() : 0; }
double origin_skill_attack_of(const unit& in_unit) {
  return in_unit.stat() ? in_unit.stat()->origin_skill_attack_add_infinity() : 0;
}

}  // namespace

util_ability_after_attack& util_ability_after_attack::getInstance() {
  static util_ability_after_attack instance;
  return instance;
}

// Relies on use_ability having checked the ability data. A missing record, stat or damage source
// ends it quietly. The record's ratio goes into the damage data, so the effect itself carries 1
// where control_buff passes the ratio.
void util_ability_after_attack::dps_buff(unit& in_attacker, unit& in_target, int in_ability, int in_buff,
                                         double in_added_ratio, double in_factor) const {
  const auto* record = in_attacker.ability_data()->get_ability_stat_data(in_ability);
  if (!record || !in_attacker.stat()) return;
  const auto source = stat::util::util_buff::make_dps_data(
      in_attacker.stat(), in_attacker.unit_type(), in_attacker.index(), in_buff, record->ratio() + in_added_ratio);
  if (!source) return;
  // The effect owns its own copy of the damage data and lives only until do_buff returns.
  const effect values(-1, record->duration(), 1, record->probability() * in_factor, in_buff,
                      std::make_unique<data::hurt_dps_data>(*source), 0, false, skill_attack_of(in_attacker),
                      origin_skill_attack_of(in_attacker), true);
  stat::util::util_buff::getInstance().do_buff(&in_target, &in_attacker, &values);
}

// Carries no damage data and zero skill attack, so unlike dps_buff it also works for an attacker
// without a stat.
void util_ability_after_attack::control_buff(unit& in_attacker, unit& in_target, int in_ability, int in_buff,
                                             bool in_knock_back, double in_factor) const {
  const auto* record = in_attacker.ability_data()->get_ability_stat_data(in_ability);
  if (!record) return;
  const effect values(-1, record->duration(), record->ratio(), record->probability() * in_factor, in_buff, nullptr, 0,
                      in_knock_back, 0, 0, true);
  stat::util::util_buff::getInstance().do_buff(&in_target, &in_attacker, &values);
}

// False means only that the attacker or its ability data is missing; true does not tell whether
// anything fired.
bool util_ability_after_attack::use_ability(unit* in_attacker, unit* in_target, double in_damage,
                                            bool in_is_skill_attack, int in_skill_index, bool in_is_main_target) const {
  if (!in_attacker || !in_attacker->ability_data()) return false;
  const auto* abilities = in_attacker->ability_data();
  // The early return keeps the normal-hit abilities below off skill hits. The stun probability is
  // not reduced for a sub target.
  if (in_is_skill_attack) {
    if ((in_skill_index == 6 || in_skill_index == 7) && in_target)
      if (const auto* r = abilities->get_ability_stat_data(STUN_AFTER_SKILL_USE)) {
        const effect values(-1, r->duration(), 1, r->probability(), stat::buff_enum::TYPE_STUN, nullptr, 0, false, 0, 0,
                            true);
        stat::util::util_buff::getInstance().do_buff(in_target, in_attacker, &values);
      }
    return true;
  }
  if (!in_target) return true;
  // Scales probabilities only; durations, ratios and healing stay the same for sub targets.
  const double factor = in_is_main_target ? 1 : PROB_REDUCE_RATIO_AT_SUB_TARGET;
  // Returns the record so the caller can read its ratio. An ability that is not held makes no
  // draw.
  const auto rolled = [&](int in_id) {
    const auto* r = abilities->get_ability_stat_data(in_id);
    return r && local_roll(r->probability() * factor) ? r : nullptr;
  };
  auto& battle = ::vesk::logic::battle::battle_manager::getInstance();

  // Damage below 1 neither heals nor draws. The heal uses the unfloored damage and is at least 1:
  // at ratio 0.1, damage 57.8 gives 5 and damage 3 gives 0.3, raised to 1.
  if (std::floor(in_damage) >= 1)
    if (const auto* r = rolled(BLOOD_SUCKING)) {
      const int heal = std::max(1, static_cast<int>(std::floor(in_damage * r->ratio())));
      in_attacker->add_hp(heal);
      battle.make_buff_string(in_attacker->center_x(), in_attacker->origin_y(), heal, BLOOD_SUCKING_COLOR,
                              BLOOD_SUCKING_SIZE);
      battle.make_effect(EFFECT_BLOOD_SUCKING, in_target->shared_unit(), -1, 0, -in_target->height() / 2, 1, 1,
                         FRAME_MS, 0, 0);
    }
  if (in_target->data() && in_target->data()->pos_type() == 0)
    if (rolled(SKILL_FLAT)) {
      // Probability 1, because the roll has already passed and must not be applied twice. The
      // duration is fixed at 3, not read from the record.
      const effect values(-1, 3, 1, 1, stat::buff_enum::TYPE_FLAT, nullptr, 0, false, 0, 0, true);
      stat::util::util_buff::getInstance().do_buff(in_target, in_attacker, &values);
    }
  // One roll covers the whole opposing side, not just the unit that was hit.
  if (rolled(HURT_MOTION_ALL))
    if (auto side = battle.get_opponent_team(in_attacker->team_for_find_target())) side->set_hurt(false);
  dps_buff(*in_attacker, *in_target, SHOCK_DURING_ATTACK, stat::buff_enum::TYPE_SHOCK, 0, factor);
  dps_buff(*in_attacker, *in_target, BLEEDING_DURING_ATTACK, stat::buff_enum::TYPE_BLEEDING, 0, factor);
  dps_buff(*in_attacker, *in_target, POISON_DURING_ATTACK, stat::buff_enum::TYPE_POISON, 0, factor);
  const int type = in_target->unit_type();
  const int monster_type = ::vesk::logic::services::monsters().get_monster_type(*in_target);
  // Wind pressure is the one buff here laid with knock-back, and these big or special monsters are
  // exempt from it.
  if (type != unit_enum::UNIT_TYPE_MONSTER_BIG && type != unit_enum::UNIT_TYPE_MONSTER_BIG_OBJ && monster_type != 1 &&
      monster_type != 3)
    control_buff(*in_attacker, *in_target, WIND_PRESSURE_DURING_ATTACK, stat::buff_enum::TYPE_WIND_PRESSURE, true,
                 factor);
  control_buff(*in_attacker, *in_target, DAZZLE_DURING_ATTACK, stat::buff_enum::TYPE_DAZZLE, false, factor);
  const auto target = in_target->shared_unit();
  // Each strike rolls separately, so one hit can launch all three. The false argument keeps the
  // ability after its skill was used.
  for (int strike : {DRAGONS_CLAW_DURING_ATTACK, THUNDER_BLACK_DURING_ATTACK, FIREBALL_DURING_ATTACK})
    if (const auto* r = rolled(strike))
      util_ability::getInstance().use_skill_using_target(in_attacker, r, target, false, true);
  // The target is tested before the roll, so a unit in the sky or one that can't be hurt costs no
  // draw.
  if (in_target->pos_type() != unit_enum::POS_TYPE_SKY && in_target->is_hurt_enable())
    if (rolled(DRUM_BOMB_DURING_ATTACK)) util_ability::getInstance().make_drum_bomb(in_attacker, *in_target);
  // The second ability only strengthens the curse: ratios 0.3 and 0.2 give a damage ratio of 0.5.
  // Without the curse ability itself, dps_buff finds no record and nothing happens.
  dps_buff(*in_attacker, *in_target, PUMPKIN_CURSE_DURING_ATTACK, stat::buff_enum::TYPE_PUMPKIN_CURSE,
           abilities->get_ability_stat_data(PUMPKIN_CURSE_DURING_ATTACK)
               ? abilities->get_ratio(SKILL_DAMAGE_ADD_WHEN_PUMPKIN_CURSE, true)
               : 0,
           factor);
  return true;
}

}  // namespace vesk::obj::unit::util
