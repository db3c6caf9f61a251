/*
 * Resolves one hit on a unit, from the first checks to death or knock-back. hurt is the entry: it
 * spreads splash, tests shields and dodge, and hands over to hurt_internal, which computes the
 * damage, takes the hp, shows the effect and runs the follow-up hooks and abilities. The formulas
 * work on plain fact records that victim_facts and attacker_facts fill from live units, so they
 * need no unit themselves. A part of a larger unit passes its damage on to its main unit, while
 * effects appear at the part struck. Reflected damage goes through hurt again with reflection
 * switched off.
 */
#include "obj/unit/stat/util/util_hurt.h"

#include <algorithm>
#include <sstream>

#include "conf.h"
#include "logic/ability/ability_container.h"
#include "logic/battle/battle_manager.h"
#include "logic/converter/ability/converter_pet_ability_sniper_manager.h"
#include "logic/converter/effect_type/converter_damage_effect_manager.h"
#include "logic/converter/effect_type/converter_skill_effect_manager.h"
#include "logic/log/log.h"
#include "logic/services/monster_service.h"
#include "logic/services/registry.h"
#include "logic/util/util.h"
#include "obj/unit/attack/attack_shot.h"
#include "obj/unit/data/unit_data.h"
#include "obj/unit/model/util_model.h"
#include "obj/unit/stat/unit_base_stat.h"
#include "obj/unit/stat/unit_stat.h"
#include "obj/unit/stat/util/util_splash.h"
#include "obj/unit/stat/util/util_stat_common.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_enum.h"
#include "obj/unit/unit_manager.h"
#include "obj/unit/util/util_ability_after_attack.h"
#include "obj/unit/util/util_ability_after_hurt.h"
#include "obj/unit/util/util_unit.h"
#include "platform/core/clock.h"

namespace vesk::obj::unit::stat::util {

namespace {

constexpr int32_t UNIT_TYPE_HERO = unit_enum::UNIT_TYPE_HERO;
constexpr int32_t HURT_UNIT_TYPE_PET = unit_enum::UNIT_TYPE_PET;
constexpr int32_t UNIT_TYPE_MONSTER = unit_enum::UNIT_TYPE_MONSTER;
constexpr int32_t UNIT_TYPE_MONSTER_BIG = unit_enum::UNIT_TYPE_MONSTER_BIG;
// The one pet index whose immunity abilities still count against a big monster; see is_dodge.
constexpr int32_t PET_IMMUNE_TO_BIG_BOSS = 19;

// An unset callback reads as ratio 0, since calling an empty std::function would throw.
double ability(const hurt_victim_facts& in_v, int32_t in_id) {
  return in_v.ability_ratio ? in_v.ability_ratio(in_id) : 0;
}
bool flag(const hurt_victim_facts& in_v, int32_t in_id) { return in_v.has_ability && in_v.has_ability(in_id); }

}  // namespace

util_hurt& util_hurt::getInstance() {
  static util_hurt instance;
  return instance;
}

// Tells whether the victim's conditional damage reduction applies to this attack. Attacker type,
// position, range and attack kind must all match; -1 leaves sub type, position or range open, and
// an unknown unit or attack type matches nothing.
bool util_hurt::is_damage_reduce_match(const unit_base_stat* in_base_stat, bool in_is_skill,
                                       const hurt_attacker_facts& in_attacker) {
  if (!in_base_stat) return false;
  bool unit_ok = false;
  switch (in_base_stat->damage_reduce_unit_type()) {
    case 0:
      unit_ok = true;
      break;
    case 1:
      unit_ok = in_attacker.unit_type == UNIT_TYPE_HERO;
      break;
    case 2:
      unit_ok = in_attacker.unit_type == HURT_UNIT_TYPE_PET &&
                (in_base_stat->damage_reduce_unit_sub_type() == -1 ||
                 in_base_stat->damage_reduce_unit_sub_type() == in_attacker.sub_type);
      break;
    default:
      return false;
  }
  if (!unit_ok) return false;
  const int32_t pos = in_base_stat->damage_reduce_unit_pos_type();
  if (pos != -1 && pos != in_attacker.pos_type) return false;
  const int32_t range = in_base_stat->damage_reduce_unit_range_type();
  if (range != -1 && range != in_attacker.range_type) return false;
  switch (in_base_stat->damage_reduce_attack_type()) {
    case 0:
      return true;
    case 1:
      // Kind 1 covers plain attacks only and kind 2 skills only, with skill meaning damage types 2
      // and 3 as calc_reduce_ratio decides it.
      return !in_is_skill;
    case 2:
      return in_is_skill;
    default:
      return false;
  }
}

// Adds up every reduction that fits the attack. The ratios are summed, not multiplied, so 0.1 from
// ability 364 and 0.2 from ability 363 make 0.3 on a plain attack. The sum has no cap here;
// calc_damage deals with a total above 1.
double util_hurt::calc_reduce_ratio(const hurt_victim_facts& in_victim, int32_t in_damage_type,
                                    const hurt_attacker_facts& in_attacker) const {
  const bool is_skill = in_damage_type == 2 || in_damage_type == 3;
  double r = ability(in_victim, 364);
  // Skill damage reads ability 4 and other damage reads 363, never both; ability 364 above counts
  // for either.
  r += ability(in_victim, is_skill ? 4 : 363);
  if (in_attacker.monster_type == 1 || in_attacker.monster_type == 3) r += ability(in_victim, 132);
  if (in_attacker.monster_type == 2) r += ability(in_victim, 82);
  if (in_attacker.pos_type == 0) r += ability(in_victim, 320);
  // Ability 275 is the one util_buff_restore removes when buff type 26 ends, so it counts only
  // while that buff lasts or another source grants it.
  if (in_attacker.pos_type == 1) r += ability(in_victim, 133) + ability(in_victim, 275);
  if (in_victim.is_shield_pet_lala) r += ability(in_victim, 372);
  if (is_damage_reduce_match(in_victim.base_stat, is_skill, in_attacker))
    r += in_victim.base_stat->damage_reduce_ratio();
  if (in_attacker.unit_type == HURT_UNIT_TYPE_PET) {
    const int32_t sniper =
        logic::converter::ability::converter_pet_ability_sniper_manager::getInstance().get_ability_index(
            in_attacker.unit_index);
    // A negative index means this pet has no matching ability.
    if (sniper >= 0) r += ability(in_victim, sniper);
  }
  return r;
}

// Damage is attack times ratio r times penetration p, rounded. With attack 1000, add ratio 0.2,
// critical 0.5 and reduction 0.3, r is 1.4; at p 0.5 that makes 700. Apart from the zero for a
// tiny attack, no result falls below DAMAGE_MIN.
double util_hurt::calc_damage(const hurt_victim_facts& in_victim, double in_attack, double in_attack_origin,
                              int32_t in_damage_type, double in_damage_add_ratio, double in_critical_ratio,
                              const hurt_attacker_facts& in_attacker) const {
  // This is the one result not raised to DAMAGE_MIN; hurt_internal takes it as no hit.
  if (in_attack < 1) return 0;
  // Direct damage skips defence, reductions, the add ratio and the critical ratio.
  if (is_direct_damage(in_damage_type)) return std::max(in_attack, DAMAGE_MIN);
  const bool is_skill = in_damage_type == 2 || in_damage_type == 3;
  // The floor keeps a zero or negative defence out of the division below.
  const double d = std::max(is_skill ? in_victim.skill_defence : in_victim.defence, DEFENCE_MIN);
  // Penetration compares the origin attack, not the final one, with the defence. A higher
  // in_attack therefore raises damage in proportion but does not pierce more, and p reaches 1 once
  // the origin attack equals PENETRATION_DIVISOR times the defence.
  const double p = std::clamp(in_attack_origin / (PENETRATION_DIVISOR * d), 0.0, 1.0);
  // Reductions are subtracted from the same sum as the bonuses. Reductions larger than that sum
  // make r negative, and the max below then lifts the damage back to DAMAGE_MIN.
  const double r =
      1 + in_damage_add_ratio + in_critical_ratio - calc_reduce_ratio(in_victim, in_damage_type, in_attacker);
  const double damage = std::max(logic::util::util::round(in_attack * r * p), DAMAGE_MIN);
  if (conf::is_debug()) {
    std::ostringstream s;
    s << "damage " << damage << " (" << (is_skill ? "마법" : "일반") << ") attack " << in_attack << " origin "
      << in_attack_origin << " R " << r << " attack*R " << in_attack * r << " D " << d << " 투과율 " << p;
    logic::log::log::getInstance().print_trace("calc damage", s.str());
  }
  return damage;
}

// Decides whether the hit misses. Immunity abilities are looked at first and the random draw comes
// last, so an immune unit uses up no draw.
bool util_hurt::is_dodge(const hurt_victim_facts& in_victim, int32_t in_damage_type, int32_t in_attacker_unit_type,
                         const std::function<double()>& in_random) const {
  if (in_damage_type == 21) return false;
  // A big monster's attack ignores the immunity abilities, except on the one pet index named
  // above.
  const bool immunity_counts =
      in_attacker_unit_type != UNIT_TYPE_MONSTER_BIG ||
      (in_victim.unit_type == HURT_UNIT_TYPE_PET && in_victim.unit_index == PET_IMMUNE_TO_BIG_BOSS);
  if (immunity_counts) {
    // While immunity counts, skill hits and type 7 are settled here by abilities 49 and 199 alone
    // and never reach the dodge draw. When it does not count, they go on to the draw like a plain
    // hit.
    if (is_skill_attack(in_damage_type) || in_damage_type == 7) return flag(in_victim, 49) || flag(in_victim, 199);
    if (flag(in_victim, 198)) return true;
  }
  // The chance is capped at 0.8, so a dodge probability of 0.95 still lets about one hit in five
  // through. Without a random source nothing is dodged.
  return in_random && in_random() <= std::min(in_victim.dodge_prob, 0.8);
}

// Gives the sign of the x movement. The victim is pushed away from the attacker's centre; equal
// centres give -1. With no attacker, or a big monster, the victim's own target direction decides:
// 2 gives -1, anything else 1.
int32_t util_hurt::find_knock_back_dir(bool in_has_attacker, int32_t in_attacker_unit_type, double in_attacker_center_x,
                                       double in_victim_center_x, int32_t in_victim_target_dir) {
  if (!in_has_attacker || in_attacker_unit_type == UNIT_TYPE_MONSTER_BIG) return in_victim_target_dir == 2 ? -1 : 1;
  return in_attacker_center_x < in_victim_center_x ? 1 : -1;
}

// Places the damage number above the unit, or at its centre for monsters 68 and 70. The lower
// limit on y keeps it from rising past DAMAGE_STRING_Y_MIN.
double util_hurt::damage_string_y(double in_center_y, int32_t in_unit_type, int32_t in_unit_index) {
  const bool at_centre = in_unit_type == UNIT_TYPE_MONSTER && (in_unit_index == 68 || in_unit_index == 70);
  const double y = at_centre ? in_center_y : in_center_y - DAMAGE_STRING_HEIGHT;
  return std::max(y, DAMAGE_STRING_Y_MIN);
}

}  // namespace vesk::obj::unit::stat::util

namespace vesk::obj::unit::stat::util {

namespace {

// One frame at 60 frames per second, about 16.7 ms; effect times below are multiples of it.
constexpr double FRAME_MS = 1000.0 / 60.0;
constexpr int32_t EFFECT_ATTACK1 = 10;  // the default hit of a skill without an effect of its own
constexpr int32_t EFFECT_CRITICAL = 12;
constexpr int32_t EFFECT_CRITICAL_SHORT = 104;
constexpr int32_t EFFECT_CRITICAL_LONG = 105;
constexpr unsigned TWINKLE_COLOR = 0xFF0000;

unit* main_of(unit* in_unit) { return ::vesk::obj::unit::util::util_unit::getInstance().get_main_unit(in_unit); }

}  // namespace

// Copies what the formulas need from the victim. The result points into io_reduce_rule and its
// callbacks hold the raw ability pointer, so both the rule and the unit must outlive the returned
// record. This is why callers declare the rule as a local just before the call.
hurt_victim_facts util_hurt::victim_facts(const unit& in_victim, unit_base_stat& io_reduce_rule) {
  hurt_victim_facts v;
  v.unit_type = in_victim.unit_type();
  v.unit_index = in_victim.index();
  if (const auto* s = in_victim.stat()) {
    v.defence = s->defence();
    v.skill_defence = s->skill_defence();
    v.dodge_prob = s->dodge_prob();
  }
  v.is_shield_pet_lala = in_victim.is_shield_pet_lala_ing();
  if (const auto* d = in_victim.data()) {
    io_reduce_rule.set_damage_reduce_unit_type(d->damage_reduce_unit_type());
    io_reduce_rule.set_damage_reduce_unit_sub_type(d->damage_reduce_unit_sub_type());
    io_reduce_rule.set_damage_reduce_unit_pos_type(d->damage_reduce_unit_pos_type());
    io_reduce_rule.set_damage_reduce_unit_range_type(d->damage_reduce_unit_range_type());
    io_reduce_rule.set_damage_reduce_attack_type(d->damage_reduce_attack_type());
    io_reduce_rule.set_damage_reduce_ratio(d->damage_reduce_ratio());
    v.base_stat = &io_reduce_rule;
  }
  const auto* a = in_victim.ability_data();
  // The callbacks accept a unit without abilities: it reads as ratio 0 and as having none.
  v.ability_ratio = [a](int32_t id) { return a ? a->get_ratio(id, true) : 0.0; };
  v.has_ability = [a](int32_t id) { return a && a->has_ability(id); };
  return v;
}

// When no attacker is at hand, the damage-over-time source's type and index stand in, so
// reductions tied to unit type or pet index still apply. Position, range, sub type and monster
// type then keep their defaults.
hurt_attacker_facts util_hurt::attacker_facts(const unit* in_main_attacker, int32_t in_dps_type, int32_t in_dps_index) {
  hurt_attacker_facts f;
  if (!in_main_attacker) {
    f.unit_type = in_dps_type;
    f.unit_index = in_dps_index;
    return f;
  }
  f.unit_type = in_main_attacker->unit_type();
  f.unit_index = in_main_attacker->index();
  f.sub_type = in_main_attacker->unit_sub_type();
  f.pos_type = in_main_attacker->pos_type();
  f.range_type = in_main_attacker->range();
  f.monster_type = monster_type_of(in_main_attacker);
  return f;
}

bool util_hurt::hurt_using_bullet(unit* in_unit, int32_t in_damage_type, const attack::attack_shot* in_data) const {
  if (!in_data) return false;
  // The shot holds its shooter weakly. The lock keeps the shooter alive for the whole call, and a
  // shooter already gone makes this a hit without an attacker.
  auto from = in_data->from.lock();
  return hurt(in_unit, from.get(), in_data->attack, in_data->attack_origin, in_damage_type, in_data->damage_add_ratio,
              -1, -1, true, in_data->critical_ratio, in_data->knock_back_distance, in_data->use_hurt_ani,
              in_data->splash_ratio, in_data->is_sub_attack, in_data->is_main_target, -1, -1);
}

// Runs one hit and returns true only when damage was dealt; a shielded, dodged or refused hit
// returns false. in_unit is the unit struck and victim its main unit, which may be the same.
// Splash has already gone out by the time any of the later tests fails, so false does not mean
// that nothing happened.
bool util_hurt::hurt(unit* in_unit, unit* in_from, double in_attack, double in_attack_origin, int32_t in_damage_type,
                     double in_damage_add_ratio, int32_t in_skill_index, int32_t in_dps_buff_type,
                     bool in_is_enable_reflect, double in_critical_ratio, int32_t in_knock_back_distance,
                     bool in_use_hurt_ani, double in_splash_ratio, bool in_is_sub_attack, bool in_is_main_target,
                     int32_t in_dps_attack_from_unit_type, int32_t in_dps_attack_from_unit_index) const {
  if (!in_unit || !in_unit->visible() || in_unit->hp() <= 0 || !in_unit->did_reset()) return false;
  unit* victim = main_of(in_unit);
  if (!victim) return false;
  // Splash reaches the neighbours before any test of the victim itself.
  if (in_splash_ratio > 0)
    util_splash::getInstance().attack(in_unit->center_x(), in_unit->center_y(), victim->team_for_find_target(),
                                      victim->pos_type(), victim, in_attack, in_attack_origin, in_splash_ratio);
  if (!victim->is_hurt_enable()) return false;
  unit* attacker = in_from ? main_of(in_from) : nullptr;
  // True means the shield took the whole hit. One shield kind reflects and still returns false, so
  // the hit carries on.
  if (check_shield(victim, attacker, in_attack, in_attack_origin, in_damage_type, in_damage_add_ratio,
                   in_is_enable_reflect))
    return false;
  unit_base_stat rule;
  const auto facts = victim_facts(*victim, rule);
  // A missing attacker is passed as type -1, which is not a big monster, so the victim's immunity
  // abilities count.
  if (is_dodge(facts, in_damage_type, attacker ? attacker->unit_type() : -1, [] { return platform::random(); })) {
    // A dodged hit still shows its impact effect, but without a number; the separate string call
    // below marks the miss.
    hurt_effect(victim, attacker, in_damage_type, in_skill_index, 0, 0, -1, false);
    logic::battle::battle_manager::getInstance().make_effect_string(0, 0, in_unit->center_x(),
                                                                    in_unit->center_y() - DAMAGE_STRING_HEIGHT, -1, 0);
    return false;
  }
  if (!hurt_internal(in_unit, victim, in_from, attacker, in_attack, in_attack_origin, in_damage_type,
                     in_damage_add_ratio, in_skill_index, in_dps_buff_type, in_critical_ratio, in_knock_back_distance,
                     in_use_hurt_ani, in_is_sub_attack, in_dps_attack_from_unit_type, in_dps_attack_from_unit_index,
                     in_is_enable_reflect, in_is_main_target))
    return false;
  victim->refresh_hp_gauge();
  return true;
}

// Spends a shield on the hit and tells whether it swallowed it. The shields are tried in a fixed
// order and the first two end the check, so at most one of the three is charged per hit.
bool util_hurt::check_shield(unit* in_victim, unit* in_attacker, double in_attack, double in_origin, int32_t in_type,
                             double in_add_ratio, bool in_is_enable_reflect) const {
  const auto* a = in_victim->ability_data();
  auto ratio = [a](int32_t id) { return a ? a->get_ratio(id, true) : 0.0; };
  if (in_victim->is_shield_ing()) {
    in_victim->buff_shield_hurt();
    return true;
  }
  if (in_victim->is_shield_pet_pochi_ing()) {
    in_victim->buff_shield_hurt();
    // Ability 148 switches the reflection on and 324 only strengthens it: 0.5 and 0.2 reflect 0.7
    // of the damage, while 324 alone reflects nothing.
    if (in_is_enable_reflect && ratio(148) > 0)
      reflect(in_victim, in_attacker, in_attack, in_origin, in_type, in_add_ratio, ratio(148) + ratio(324));
    return true;
  }
  if (in_victim->is_shield_pet_lala_ing()) {
    in_victim->buff_shield_hurt();
    if (in_is_enable_reflect) {
      const int32_t mt = monster_type_of(in_attacker);
      // Monster types 1 and 3 get the ratio of ability 352, all other attackers that of 351.
      reflect(in_victim, in_attacker, in_attack, in_origin, in_type, in_add_ratio,
              mt == 1 || mt == 3 ? ratio(352) : ratio(351));
    }
  }
  // The last shield reaches this line too: it only softens the hit, through ability 372 in
  // calc_reduce_ratio.
  return false;
}

// Sends part of a hit back to its attacker. Type 7 is the type reflected damage itself carries, so
// refusing it, along with the reflect flag passed as false below, keeps two reflecting units from
// answering each other without end.
void util_hurt::reflect(unit* in_victim, unit* in_attacker, double in_attack, double in_origin, int32_t in_type,
                        double in_add_ratio, double in_reflect_ratio) const {
  if (!in_attacker || in_reflect_ratio <= 0 || in_type == 3 || in_type == 7) return;
  unit_base_stat rule;
  // The base is what the victim would have taken without the critical bonus, after its own defence
  // and reductions. If that is 200 and the ratio 0.7, then 140 goes back.
  const double damage = calc_damage(victim_facts(*in_victim, rule), in_attack, in_origin, in_type, in_add_ratio, 0,
                                    attacker_facts(in_attacker, -1, -1));
  const double amount = std::max(damage * in_reflect_ratio, DAMAGE_MIN);
  // The null source means the reflected damage is credited to nobody and causes no reaction
  // against the victim.
  hurt(in_attacker, nullptr, amount, amount, 7, 0, -1, -1, false, 0, 0, false, 0, false, true, -1, -1);
}

// Deals the damage once shields and dodge are past. in_victim loses the hp, while in_unit, the
// part struck, shows the effect and is the one handed to the abilities. Returns false only when
// the damage is too small to count; a killing hit returns true.
bool util_hurt::hurt_internal(unit* in_unit, unit* in_victim, unit* in_from, unit* in_attacker, double in_attack,
                              double in_origin, int32_t in_type, double in_add_ratio, int32_t in_skill_index,
                              int32_t in_dps_buff_type, double in_critical_ratio, int32_t in_knock_back_distance,
                              bool in_use_hurt_ani, bool in_is_sub_attack, int32_t in_dps_type, int32_t in_dps_index,
                              bool in_is_enable_reflect, bool in_is_main_target) const {
  unit_base_stat rule;
  const double damage = calc_damage(victim_facts(*in_victim, rule), in_attack, in_origin, in_type, in_add_ratio,
                                    in_critical_ratio, attacker_facts(in_attacker, in_dps_type, in_dps_index));
  if (damage < DAMAGE_MIN) return false;
  const double hp_before = in_victim->hp();
  in_victim->sub_hp(damage);
  // The attacker is credited with the full computed damage, even when the victim had less hp left.
  if (in_attacker) in_attacker->add_deal(damage);
  if (conf::is_debug()) {
    std::ostringstream s;
    s << in_victim->name() << " damage " << damage << " hp " << hp_before << " -> " << in_victim->hp();
    logic::log::log::getInstance().print_trace("hurt", s.str());
  }
  // Shown before the death test so that the killing hit also gets its effect and number.
  hurt_effect(in_unit, in_attacker, in_type, in_skill_index, in_critical_ratio, damage, in_dps_buff_type, true);
  // A hit that brings hp to 0 ends here even if the hook revives the unit: no after-hurt hooks,
  // abilities, hurt animation or knock-back follow. set_dead is called directly only when
  // set_dead_ani reports false.
  if (in_victim->hp() <= 0) {
    in_victim->do_before_dead();
    // A revival in the hook gives hp back: then neither dying nor dead.
    if (in_victim->hp() <= 0 && !in_victim->set_dead_ani()) in_victim->set_dead();
    return true;
  }
  // Holding a shared pointer keeps the attacker alive while the hooks and abilities below run, as
  // they may remove units.
  std::shared_ptr<unit> attacker = in_attacker ? in_attacker->shared_unit() : nullptr;
  in_victim->do_after_hurt(attacker);
  // When the hit came from a part of the attacker, the hook runs a second time with that part.
  if (in_from && in_from != in_attacker) in_victim->do_after_hurt(in_from->shared_unit());
  // The struck unit's own abilities first, then the attacker's; a companion's shot and
  // damage that cannot be dodged set off neither.
  if (!in_is_sub_attack && in_type != ::vesk::obj::unit::unit_enum::DAMAGE_TYPE_SKILL_UNABLE_DODGE) {
    // Skill hits always count as hitting the main target for the attacker's abilities; plain hits
    // do so only when the caller said so.
    const bool is_skill = ::vesk::obj::unit::unit_manager::is_skill_attack(in_type);
    ::vesk::obj::unit::util::util_ability_after_hurt::getInstance().use_ability(in_unit, in_attacker, damage, is_skill,
                                                                                in_is_enable_reflect);
    ::vesk::obj::unit::util::util_ability_after_attack::getInstance().use_ability(
        in_attacker, in_unit, damage, is_skill, in_skill_index, is_skill || in_is_main_target);
  }
  if (in_use_hurt_ani) in_victim->set_hurt(false);
  knock_back(in_victim, in_attacker, in_knock_back_distance, in_type);
  return true;
}

// Picks the impact effect. The three skill damage types look it up by skill index and fall back to
// the default hit; other types look it up by damage type and fall back to the unit's own default.
int32_t util_hurt::get_hurt_effect_type(int32_t in_damage_type, int32_t in_skill_index, int32_t in_default_type) {
  using namespace ::vesk::logic::converter::effect_type;
  if (in_damage_type == unit_enum::DAMAGE_TYPE_SKILL || in_damage_type == unit_enum::DAMAGE_TYPE_SKILL_DIRECT ||
      in_damage_type == unit_enum::DAMAGE_TYPE_SKILL_UNABLE_DODGE) {
    const int32_t found = converter_skill_effect_manager::getInstance().get_effect_type(in_skill_index);
    return found != -1 ? found : EFFECT_ATTACK1;
  }
  const int32_t found = converter_damage_effect_manager::getInstance().get_effect_type(in_damage_type);
  return found != -1 ? found : in_default_type;
}

// Shows a hit without changing hp, so the dodge path can use it as well, with damage 0 and the
// number switched off.
void util_hurt::hurt_effect(unit* in_unit, unit* in_attacker, int32_t in_type, int32_t in_skill_index,
                            double in_critical_ratio, double in_damage, int32_t in_dps_buff_type,
                            bool in_show_number) const {
  auto& bm = logic::battle::battle_manager::getInstance();
  auto self = std::static_pointer_cast<platform::display_object_container>(in_unit->shared_unit());
  const int32_t effect = get_hurt_effect_type(in_type, in_skill_index, in_unit->hurt_effect_default_type());
  // Direction 1 is used when the attacker stands to the right of the unit; 2 covers the left,
  // equal centres and no attacker.
  const int dir = in_attacker && in_attacker->center_x() > in_unit->center_x() ? 1 : 2;
  // The offset is relative to the unit the effect is attached to; half its height upward is
  // negative y.
  const double y = -in_unit->height() * 0.5;
  bm.make_effect(effect, self, -1, 0, y, 0, dir, 0, 0, FRAME_MS);
  const bool expedition_monster = in_unit->unit_type() == 2 && (in_unit->index() == 67 || in_unit->index() == 68 ||
                                                                in_unit->index() == 70 || in_unit->index() == 71);
  if (expedition_monster && !conf::is_fps_test())
    in_unit->ani_tint(TWINKLE_COLOR, game_speed_divide(0.6), 0.8, false, true, false);
  if (in_critical_ratio > 0) {
    // A critical without an attacker is shown as a long-range one.
    const bool long_range = !in_attacker || in_attacker->range() == 1;
    bm.make_effect(long_range ? EFFECT_CRITICAL_LONG : EFFECT_CRITICAL_SHORT, self, -1, 0, y, 0, 0, 0, 0, 2 * FRAME_MS);
    bm.make_effect(EFFECT_CRITICAL, self, -1, 0, y, 0, 0, 0, 0, 3 * FRAME_MS);
  }
  if (in_show_number)
    bm.make_effect_string(in_damage, in_type, in_unit->center_x(),
                          damage_string_y(in_unit->center_y(), in_unit->unit_type(), in_unit->index()),
                          in_dps_buff_type, in_unit->team());
}

// Moves the victim after a hit that it survived. A distance below 1 gives a short nudge that
// springs back, and a larger one really changes the position.
void util_hurt::knock_back(unit* in_victim, unit* in_attacker, int32_t in_distance, int32_t in_type) const {
  if (!in_victim || in_victim->unit_type() == 4 || in_victim->unit_type() == 5) return;
  const double move_speed = in_victim->stat() ? in_victim->stat()->move_speed() : 0;
  // A unit with no stats or a move speed below 1 counts as fixed in place and is not pushed.
  if (move_speed < 1) return;
  const int dir = find_knock_back_dir(in_attacker != nullptr, in_attacker ? in_attacker->unit_type() : -1,
                                      in_attacker ? in_attacker->center_x() : 0, in_victim->center_x(),
                                      in_victim->data() ? in_victim->data()->target_dir() : 1);
  using model::util_model;
  if (in_distance < 1 && in_type != 3) {
    // The model shifts 7 and returns to where it was, so repeated plain hits do not make the unit
    // drift.
    in_victim->model_move(dir * 7.0, 0, game_speed_divide(0.05), util_model::STATE_AFTER_MOVE_RESTORE, false);
    return;
  }
  if (in_distance < 1) return;  // a damage-over-time tick moves nothing
  // When the model refuses the move, the position is set at once instead, so the push is not lost:
  // from x 300 with direction -1 and distance 60 the unit lands at 240.
  if (!in_victim->model_move(dir * static_cast<double>(in_distance), 0, game_speed_divide(0.15),
                             util_model::STATE_AFTER_MOVE_CHANGE_POS, false))
    in_victim->set_x(static_cast<float>(in_victim->x() + dir * in_distance));
}

}  // namespace vesk::obj::unit::stat::util
