/*
 * Applies skill effects to units as buffs and debuffs. A call to do_buff finds the buff's table
 * row, moves on to the main unit, checks immunity and chance, starts a timer if the type has one,
 * and lets do_buff_internal act by buff type. Stat changes are stored under the timer id, which is
 * also the key for removing them. Some effects call do_buff again with an effect built in code,
 * such as the stun after a push. The buff table is parsed once and shared by later calls.
 */
#include "obj/unit/stat/util/util_buff.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "common_lib/data/embed_data.h"
#include "common_lib/stage/stage_manager.h"
#include "logic/ability/ability_container.h"
#include "logic/ability/ability_stat_data.h"
#include "logic/battle/battle_manager.h"
#include "logic/converter/buff/converter_cooltime_buff_manager.h"
#include "logic/global_buff/global_buff_ability_manager.h"
#include "logic/services/monster_service.h"
#include "logic/services/registry.h"
#include "logic/util/util.h"
#include "obj/unit/cooltime/cooltime_enum.h"
#include "obj/unit/data/unit_data.h"
#include "obj/unit/model/util_model.h"
#include "obj/unit/skill_record/skill_effect_data.h"
#include "obj/unit/skill_record/skill_enum.h"
#include "obj/unit/stat/buff_enum.h"
#include "obj/unit/stat/stat_enum.h"
#include "obj/unit/stat/unit_stat.h"
#include "obj/unit/stat/util/util_hurt.h"
#include "obj/unit/stat/util/util_stat_common.h"
#include "obj/unit/unit.h"
#include "obj/unit/util/util_ability.h"
#include "obj/unit/util/util_unit.h"
#include "platform/core/clock.h"
#include "sound/sound_manager.h"

namespace vesk::obj::unit::stat::util {

util_buff& util_buff::getInstance() {
  static util_buff instance;
  return instance;
}

// The second number is a sign that apply_stat_effect multiplies by the ratio, so effect data can
// hold positive ratios for slows too: type 13 with 0.3 adds -0.3 to both attack speed and move
// speed. A type not listed changes no stat.
std::vector<std::pair<int32_t, double>> util_buff::stat_changes(int32_t in_buff_type) {
  using s = stat_enum;
  switch (in_buff_type) {
    case 4:
      return {{s::INDEX_ATTACK_SPEED, 1}};
    case 5:
      return {{s::INDEX_ATTACK, 1}};
    case 6:
      return {{s::INDEX_CRITICAL_PROB, 1}};  // the probability, not the critical ratio
    case 7:
      return {{s::INDEX_DEFENCE, 1}};
    case 13:
      return {{s::INDEX_ATTACK_SPEED, -1}, {s::INDEX_MOVE_SPEED, -1}};
    case 14:
      return {{s::INDEX_ATTACK_SPEED, -1}};
    case 17:
      return {{s::INDEX_ATTACK, 1}, {s::INDEX_DEFENCE, 1}};
    case 20:
      return {{s::INDEX_ATTACK, -1}, {s::INDEX_DEFENCE, -1}};
    case 23:
      return {{s::INDEX_SKILL_ATTACK, 1}};
    default:
      return {};
  }
}

bool util_buff::apply_stat_effect(unit_stat* in_stat, int32_t in_buff_type, double in_ratio,
                                  int32_t in_timer_id) const {
  if (!in_stat) return false;
  bool any = false;
  // The buff call stands left of the || so that it runs for every stat; the other way round, a
  // first success would skip the rest, and type 17 would raise attack but not defence.
  for (auto [stat_id, sign] : stat_changes(in_buff_type))
    any = in_stat->buff_stat(stat_id, sign * in_ratio, in_timer_id) || any;
  return any;
}

bool util_buff::apply_shield_stone(unit_stat* in_stat, double in_ratio, double in_ability_365, double in_ability_109,
                                   double in_ability_110, int32_t in_timer_id) const {
  // Without a timer id the entries could not be told apart for removal, so nothing is applied.
  if (!in_stat || in_timer_id < 0) return false;
  // The ability 365 bonus counts for defence and attack alike: a ratio of 0.2, 0.05 from 365 and
  // 0.1 from 109 give 0.25 defence and 0.15 attack.
  if (in_ratio + in_ability_365 > 0) in_stat->buff_defence(in_ratio + in_ability_365, in_timer_id);
  if (in_ability_109 + in_ability_365 > 0) in_stat->buff_attack(in_ability_109 + in_ability_365, in_timer_id);
  // The result reports the attack speed part alone, because the caller uses it to decide whether
  // to renew the attack timer. False can therefore come back after defence and attack were raised.
  return in_ability_110 > 0 && in_stat->buff_attack_speed(in_ability_110, in_timer_id);
}

bool util_buff::check_enable_prob(double in_probability, bool in_is_reduced, const std::function<double()>& in_random) {
  // A reduced chance keeps 30 percent: 0.5 becomes 0.15, and even a certain 1 becomes 0.3 and has
  // to be drawn.
  const double p = in_is_reduced ? in_probability * 0.3 : in_probability;
  // A certain effect needs no draw and works without a random source; below 1 a missing source
  // means failure.
  if (p >= 1) return true;
  return in_random && in_random() <= p;
}

bool util_buff::is_dps_attack(int32_t in_buff_type) {
  return in_buff_type == 0 || in_buff_type == 2 || in_buff_type == 10 || in_buff_type == 27;
}

bool util_buff::is_enable_prob_reduce_debuff(int32_t in_kind, int32_t in_buff_type) {
  // Types 0, 10 and 27 keep their full chance. Type 2 also deals damage over time but is not
  // exempt, so it can be reduced.
  return in_kind == 1 && in_buff_type != 0 && in_buff_type != 10 && in_buff_type != 27;
}

std::optional<data::hurt_dps_data> util_buff::make_dps_data(const unit_stat* in_stat, int32_t in_unit_type,
                                                            int32_t in_unit_index, int32_t in_buff_type,
                                                            double in_ratio) {
  if (!in_stat || !is_dps_attack(in_buff_type)) return std::nullopt;
  // A ratio of 0 or less selects the default, and anything above 3 is cut, so 4.5 counts as 3.
  double ratio = in_ratio <= 0 ? buff_enum::DEFAULT_DPS_RATIO : in_ratio;
  if (ratio > 3) ratio = 3;
  // Passes the caster's current numbers and not the stat pointer.
  return data::hurt_dps_data(in_stat->skill_attack(), in_stat->origin_skill_attack_add_infinity(), ratio, in_unit_type,
                             in_unit_index);
}

// A begun last tick counts in full: a duration of 2.1 gives 3 ticks, exactly 3 also gives 3.
int32_t util_buff::dps_tick_count(double in_duration) {
  if (in_duration <= 0) return 0;
  return static_cast<int32_t>(std::ceil(in_duration));
}

}  // namespace vesk::obj::unit::stat::util

// ---- buffs on units ----

namespace vesk::obj::unit::stat::util {

namespace {

constexpr int ABILITY_SKILL_HEAL_WHEN_SHIELD_PET_POCHI = 326;

const nlohmann::json& buff_rows() {
  // Runs on first use only. Parsing is told not to throw, so broken text yields a discarded value,
  // which is no array; the table is then empty and every do_buff call stops at its row lookup.
  static const nlohmann::json rows = [] {
    auto j = nlohmann::json::parse(common_lib::data::embed_data::get("buff"), nullptr, false);
    return j.is_array() ? j : nlohmann::json::array();
  }();
  return rows;
}

const nlohmann::json* buff_row(int in_index) {
  const auto& rows = buff_rows();
  // The buff index is the row's position in the array, so rows must not be reordered or removed.
  // An entry that is not an object counts as missing.
  if (in_index < 0 || in_index >= static_cast<int>(rows.size()) || !rows[in_index].is_object()) return nullptr;
  return &rows[in_index];
}

bool is_big_boss_kind(const unit* in_unit) { return in_unit->unit_type() == 4 || in_unit->unit_type() == 5; }

// A null unit or one without ability data reads as 0, so callers can add or compare the result
// without checks of their own.
template <class U>
double ability(const U* in_unit, int in_id) {
  auto* a = in_unit ? in_unit->ability_data() : nullptr;
  return a ? a->get_ratio(in_id, true) : 0;
}

template <class U>
bool flag(const U* in_unit, int in_id) {
  auto* a = in_unit ? in_unit->ability_data() : nullptr;
  return a && a->has_ability(in_id);
}

}  // namespace

// All refusals come before the chance, so a blocked buff consumes no random number. Kind 1 marks
// the debuffs, and the immunities below apply to those alone.
bool util_buff::check_enable(unit* in_target, const skill_effect_data& in_data, int in_kind, bool in_use_cooltime,
                             const std::function<double()>& in_random) const {
  const int type = in_data.buff_index();
  if (!in_target || in_target->is_dead()) return false;
  if (type == 24 && in_target->pos_type_origin() != 1) return false;
  const bool reducible = is_enable_prob_reduce_debuff(in_kind, type);
  if (in_kind == 1) {
    // Unit types 4 and 5 refuse reducible debuffs outright; types 0, 10 and 27 can still get
    // through to them.
    if (is_big_boss_kind(in_target) && reducible) return false;
    // Effects built in code carry index -1 and so pass this immunity, for instance the stun that
    // follows a push.
    if (in_data.index() != -1 && flag(in_target, 199)) return false;
    if ((type == 1 || type == 19) && flag(in_target, 163)) return false;
    if (type == 0 && flag(in_target, 1)) return false;
  }
  if (in_use_cooltime && in_data.duration() < 0.1) return false;
  const int mt = monster_type_of(in_target);
  const bool reduced = reducible && (mt == 1 || mt == 3 || is_big_boss_kind(in_target));
  return check_enable_prob(in_data.probability(), reduced, in_random);
}

bool util_buff::do_buff(unit* in_unit, unit* in_from, const skill_effect_data* in_data) const {
  if (!in_unit || !in_data) return false;
  const nlohmann::json* row = buff_row(in_data->buff_index());
  if (!row) return false;
  // Everything after this acts on the main unit: the checks, the timer and the effect itself.
  unit* target = ::vesk::obj::unit::util::util_unit::getInstance().get_main_unit(in_unit);
  if (!target) return false;
  const int kind = row->value("t", 0);
  const bool use_cooltime = row->value("u_c", 0) == 1;
  if (!check_enable(target, *in_data, kind, use_cooltime, [] { return platform::random(); })) return false;
  const int type = in_data->buff_index();
  // Stays -1 for a type without a timer. The cases that cannot work without one, 25 and 29, refuse
  // that value.
  int timer_id = -1;
  const int cooltime = logic::converter::buff::converter_cooltime_buff_manager::getInstance().get_cooltime_type(type);
  if (cooltime >= 0) {
    timer_id =
        target->add_cooltime(cooltime, in_data->duration(), true,
                             cooltime::cooltime_enum::is_cooltime_unique_type(cooltime), is_dps_attack(type), false);
    // A refused timer ends the buff before any stat changes, as a change made now would have no
    // timer to end it.
    if (timer_id < 0) return false;
    if (use_cooltime) target->buff_show(type);
  }
  return do_buff_internal(target, in_from, *in_data, type, timer_id);
}

bool util_buff::heal(unit* in_target, double in_ratio) const {
  if (!in_target || in_target->is_dead()) return false;
  // Maximum hp of 1234 with a ratio of 0.1 heals 123. The number shown is this value, not what
  // add_hp actually credits.
  const double value = logic::util::util::round(in_target->max_hp() * in_ratio);
  in_target->add_hp(value);
  // The sound and the number come even at full hp.
  sound::sound_manager::getInstance().play_effect(SOUND_HEAL, 0.7);
  logic::battle::battle_manager::getInstance().make_buff_string(in_target->center_x(), in_target->origin_y(), value,
                                                                HEAL_COLOR, HEAL_SIZE);
  return true;
}

bool util_buff::recover_status(unit* in_target) const {
  if (!in_target || in_target->is_dead()) return false;
  const auto& rows = buff_rows();
  // The row position doubles as the buff type, so the loop index is what recover_status needs.
  // Only debuff rows, kind 1, are recovered.
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].is_object() && rows[i].value("t", 0) == 1) in_target->recover_status(static_cast<int>(i));
  return true;
}

bool util_buff::wind_pressure(unit* in_target, unit* in_from, const skill_effect_data& in_data) const {
  if (is_big_boss_kind(in_target)) return false;
  // Casters of team 2 push towards smaller x; all others, and a missing caster, push towards
  // larger x.
  const double dx = (in_from && in_from->team() == 2) ? -WIND_PRESSURE_DISTANCE : WIND_PRESSURE_DISTANCE;
  // If the model refuses the animated move, the position is set directly, so the push happens
  // either way.
  if (!in_target->model_move(dx, 0, game_speed_divide(WIND_PRESSURE_DURATION),
                             model::util_model::STATE_AFTER_MOVE_CHANGE_POS, true))
    in_target->set_x(static_cast<float>(in_target->x() + dx));
  in_target->set_hurt(true);
  // A stun that is already running is left as it is and not started anew.
  if (!in_target->is_exist_cooltime(cooltime::cooltime_enum::TYPE_BUFF_STUN)) {
    const skill_effect_data stun(-1, WIND_PRESSURE_STUN, 1, 1, 15, nullptr, 0, false, 0, 0, true);
    // Goes through the full check again: the chance of 1 is certain for ordinary targets, but
    // monster types 1 and 3 get 0.3 if the table lists the stun as a debuff.
    do_buff(in_target, in_from, &stun);
  }
  // Skill 53 slows the pushed unit's attacks with the caster's ability 308.
  if (in_data.index() == 53 && in_from && in_from->ability_data()) {
    if (const auto* a308 = in_from->ability_data()->get_ability_stat_data(308)) {
      const skill_effect_data slow(-1, a308->duration(), a308->ratio(), a308->probability(), 14, nullptr, 0, true, 0, 0,
                                   true);
      do_buff(in_target, in_from, &slow);
    }
  }
  return true;
}

bool util_buff::check_dead_after_dazzle(unit* in_target, unit* in_from, const skill_effect_data& in_data) const {
  if (in_data.index() != 11 || !in_from || !in_target) return false;
  const int mt = monster_type_of(in_target);
  // The kill needs ability 342 on the caster and spares monster types 1, 2 and 3.
  if (mt == 1 || mt == 2 || mt == 3 || ability(in_from, 342) <= 0) return false;
  return in_target->dead(false);
}

bool util_buff::gravity(unit* in_target, unit* in_from, const skill_effect_data& in_data) const {
  // If the target cannot be brought down, neither the defence cut nor the hp loss follows.
  if (!::vesk::obj::unit::util::util_unit::getInstance().pos_y_change(in_target, 0)) return false;
  if (!in_from) return true;
  // The caster side's defence cut while the gravity holds.
  const int stage = static_cast<int>(common_lib::stage::stage_manager::getInstance().current_stage_id());
  const double cut = logic::global_buff::global_buff_ability_manager::getInstance().get_ratio(
      301, stage, in_from->team(), 999, 2, -1, -1);
  // A cut of 0.2 is added as -0.2 under a fixed id and not under the timer id, so whoever ends the
  // effect has to restore defence with that same id.
  if (cut > 0 && in_target->stat()) in_target->stat()->buff_defence(-cut, buff_enum::ID_TYPE_DEF_REDUCE_WHEN_GRAVITY);
  // Skill 90 also cuts hp by the caster's ability 357 (at most half the maximum hp).
  if (in_data.index() == 90) {
    // A ratio of 0.7 is capped to 0.5, so a target with 2000 maximum hp loses 1000. Amounts below
    // 1 are skipped.
    const double ratio = std::min(ability(in_from, 357), 0.5);
    const double amount = in_target->max_hp() * ratio;
    if (ratio > 0 && amount >= 1)
      util_hurt::getInstance().hurt(in_target, in_from, amount, amount, 10, 0, -1, -1, false, 0, 0, false, 0, false,
                                    true);
  }
  return true;
}

bool util_buff::do_buff_internal(unit* in_target, unit* in_from, const skill_effect_data& in_data, int in_buff_type,
                                 int in_timer_id) const {
  const double r = in_data.ratio();
  // The gauge is updated even when the effect carries no damage data or the target has no data
  // object to store it in.
  auto store_dps = [&] {
    if (in_data.dps_data() && in_target->data())
      in_target->data()->set_hurt_skill_dps(in_buff_type, in_data.dps_data());
    in_target->set_poison_hp_gauge();
  };
  switch (in_buff_type) {
    case 0:
    case 10:
    case 27:
      store_dps();
      return true;
    case 1:
      in_target->set_dazzle();
      check_dead_after_dazzle(in_target, in_from, in_data);
      return true;
    case 16:
      in_target->set_dazzle();
      return true;
    case 2:
      store_dps();
      in_target->set_stun();
      return true;
    case 3:
      return true;  // the running timer is the shield
    case 28:
      // The timer is the shield; a holder of ability 326 also casts that ability's heal.
      if (const auto* a = in_target->ability_data())
        if (const auto* heal = a->get_ability_stat_data(ABILITY_SKILL_HEAL_WHEN_SHIELD_PET_POCHI))
          ::vesk::obj::unit::util::util_ability::getInstance().use_skill(
              in_target, heal, ::vesk::obj::unit::skill_record::skill_enum::TARGET_TYPE_MYSELF, false, false);
      return true;
    case 4:
    case 13:
    case 14:
      // These types change attack speed, so the attack timer is renewed after the stat call and
      // not before it. The case reports success even if no stat changed.
      apply_stat_effect(in_target->stat(), in_buff_type, r, in_timer_id);
      in_target->add_attack_cooltime();
      return true;
    case 5:
    case 6:
    case 7:
    case 23:
      // Here the stat change is the whole effect, so its result is returned: false when the target
      // has no stats.
      return apply_stat_effect(in_target->stat(), in_buff_type, r, in_timer_id);
    case 8:
      return in_target->clocking();
    case 9:
      return heal(in_target, r);
    case 12:
    case 15:
      in_target->set_stun();
      return true;
    case 17:
      apply_stat_effect(in_target->stat(), in_buff_type, r, in_timer_id);
      in_target->set_model_scale(2);
      return true;
    case 18:
      return in_target->set_flat();
    case 19:
      in_target->reset_target();
      check_dead_after_dazzle(in_target, in_from, in_data);
      return true;
    case 20:
      apply_stat_effect(in_target->stat(), in_buff_type, r, in_timer_id);
      in_target->set_model_scale(0.5);
      return true;
    case 21:
      heal(in_target, r);
      // Only the recovery decides the result; a failed heal is not reported.
      return recover_status(in_target);
    case 22:
      return wind_pressure(in_target, in_from, in_data);
    case 24:
      return gravity(in_target, in_from, in_data);
    case 25: {
      if (!in_from || in_timer_id < 0) return false;
      // The bonuses come from the caster's abilities while the stats changed are the target's.
      const bool interval = apply_shield_stone(in_target->stat(), r, ability(in_from, 365), ability(in_from, 109),
                                               ability(in_from, 110), in_timer_id);
      if (interval) in_target->add_attack_cooltime();
      return true;
    }
    case 26: {
      auto* a = in_target->ability_data();
      // Works by giving the target ability 275 with this ratio instead of buffing a stat, so a
      // target without ability data cannot receive it.
      return a && a->refresh_ability(logic::ability::ability_stat_data(275, r, 1, -1, -1));
    }
    case 29: {
      if (!in_from || in_timer_id < 0) return false;
      // The caster's ability 350 is added on top: 0.1 and 0.05 give the target ability 372 at
      // 0.15. A sum of 0 or less gives nothing.
      const double ratio = r + ability(in_from, 350);
      auto* a = in_target->ability_data();
      return ratio > 0 && a && a->refresh_ability(logic::ability::ability_stat_data(372, ratio, 1, -1, -1));
    }
    case 11:
      // Berserker mode runs on its own timer; a buff shorter than a second starts none.
      return in_data.duration() >= 1 && ::vesk::obj::unit::util::util_ability::getInstance().berserker_mode_start(
                                            in_target, 1, in_data.duration(), ability(in_target, 64), 0, 0, 0);
    default:
      return false;
  }
}

}  // namespace vesk::obj::unit::stat::util
