/*
 * Prepares what a unit needs to attack. make_unit_attack picks the attack object from the unit
 * type and index, and attack_using_bullet later fills one shot with the caller's values and the
 * bullet info and passes it to the bullet service. While filling it, it rolls the critical through
 * is_critical, which rests on critical_prob. The damage add ratio is worked out separately and
 * reaches the shot as a parameter. Bonuses come from the attacker's ability container by ability
 * id and count as 0 when there is none.
 */
#include "obj/unit/util/util_attack.h"

#include "logic/ability/ability_container.h"
#include "logic/battle/battle_manager.h"
#include "logic/services/bullet_service.h"
#include "logic/services/monster_service.h"
#include "logic/services/registry.h"
#include "obj/unit/attack/attack_shot.h"
#include "obj/unit/attack/make/unit_attack_make_golem_stone.h"
#include "obj/unit/attack/make/unit_attack_make_skeleton.h"
#include "obj/unit/attack/make/unit_attack_make_slime.h"
#include "obj/unit/attack/unit_attack_all.h"
#include "obj/unit/attack/unit_attack_defence.h"
#include "obj/unit/attack/unit_attack_each.h"
#include "obj/unit/attack/unit_attack_each_using_bullet.h"
#include "obj/unit/attack/unit_attack_hero.h"
#include "obj/unit/attack/unit_attack_joe.h"
#include "obj/unit/attack/unit_attack_michael.h"
#include "obj/unit/attack/unit_attack_normal.h"
#include "obj/unit/data/unit_data.h"
#include "obj/unit/stat/unit_bullet_info.h"
#include "obj/unit/stat/unit_stat.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_enum.h"
#include "obj/unit/util/util_unit.h"
#include "platform/core/clock.h"

namespace vesk::obj::unit::util {

namespace {

using namespace attack;

// A missing unit or container answers 0, so callers can add several abilities up without checking
// each.
double ability(const unit* in_unit, int in_id) {
  auto* a = in_unit ? in_unit->ability_data() : nullptr;
  return a ? a->get_ratio(in_id, true) : 0;
}

// -1 for a null unit matches neither a boss type nor a case of the switch in
// calc_atk_damage_add_ratio.
int monster_type(const unit* in_unit) {
  return in_unit ? ::vesk::logic::services::monsters().get_monster_type(*in_unit) : -1;
}

bool is_boss_type(int in_monster_type) { return in_monster_type == 1 || in_monster_type == 3; }

}  // namespace

util_attack& util_attack::getInstance() {
  static util_attack instance;
  return instance;
}

// The caller owns the new object and has to cope with null. An index has a meaning only together
// with its unit type: 47 gives unit_attack_joe for a pet but unit_attack_michael for a monster,
// and 42 defends as a pet but uses unit_attack_all as a monster.
std::unique_ptr<unit_attack_abstract> util_attack::make_unit_attack(unit* in_unit) const {
  if (!in_unit) return nullptr;
  const int index = in_unit->index();
  switch (in_unit->unit_type()) {
    case unit_enum::UNIT_TYPE_HERO:
      return std::make_unique<unit_attack_hero>(in_unit, 0.05);
    case unit_enum::UNIT_TYPE_PET:
      switch (index) {
        case 9:
        case 10:
          return std::make_unique<unit_attack_all>(in_unit, 0.05);
        case 16:
          return std::make_unique<unit_attack_make_slime>(in_unit);
        case 22:
          return std::make_unique<unit_attack_make_skeleton>(in_unit);
        case 60:
          return std::make_unique<unit_attack_make_golem_stone>(in_unit);
        case 19:
        case 20:
        case 32:
        case 42:
        case 51:
        case 54:
          return std::make_unique<unit_attack_defence>(in_unit);
        case 47:
          return std::make_unique<unit_attack_joe>(in_unit, 2, 0.05);
        case 49:
          return std::make_unique<unit_attack_each>(in_unit, 2, 0.2);
        case 63:
          return std::make_unique<unit_attack_each_using_bullet>(in_unit, 0);
        // A pet index not listed above gets the plain attack, so a pet that needs another kind
        // must have its own case.
        default:
          return std::make_unique<unit_attack_normal>(in_unit, 0.05);
      }
    case unit_enum::UNIT_TYPE_MONSTER:
      switch (index) {
        case 31:
        case 32:
        case 35:
        case 41:
        case 42:
        case 59:
          return std::make_unique<unit_attack_all>(in_unit, 0.05);
        case 33:
        case 34:
        case 72:
          return std::make_unique<unit_attack_defence>(in_unit);
        case 47:
          return std::make_unique<unit_attack_michael>(in_unit);
        default:
          return std::make_unique<unit_attack_normal>(in_unit, 0.05);
      }
    case unit_enum::UNIT_TYPE_GAME_OBJ:
      if (index == 9) return nullptr;  // the drum only explodes
      return std::make_unique<unit_attack_normal>(in_unit, 0.05);
    // The index plays no part for this type.
    case unit_enum::UNIT_TYPE_MONSTER_BIG:
      return std::make_unique<unit_attack_all>(in_unit, 0.05);
    case unit_enum::UNIT_TYPE_TAP_DRAGON:
      return std::make_unique<unit_attack_normal>(in_unit, 0.05);
    case unit_enum::UNIT_TYPE_ANIMAL:
      if (index == 0 || index == 2) return std::make_unique<unit_attack_normal>(in_unit, 0.05);
      return nullptr;
    default:
      return nullptr;
  }
}

double util_attack::critical_prob(const unit* in_unit, const unit* in_target, bool in_is_main_target) const {
  // -1 marks a chance that cannot be worked out, apart from a real chance of 0.
  if (!in_unit || !in_target || !in_unit->ability_data() || !in_unit->stat()) return -1;
  double p = in_unit->stat()->critical_prob();
  // Halving comes before the boss bonus, which therefore counts in full: 0.2 off the main target
  // with a bonus of 0.1 gives 0.2 * 0.5 + 0.1 = 0.2, where the other order would give 0.15.
  if (!in_is_main_target) p *= 0.5;
  if (is_boss_type(monster_type(in_target))) p += ability(in_unit, 182);
  return p;
}

bool util_attack::is_critical(const unit* in_unit, const unit* in_target, bool in_is_main_target) const {
  const double p = critical_prob(in_unit, in_target, in_is_main_target);
  // The -1 marker must be caught here, before a number is drawn.
  if (p < 0) return false;
  return platform::random() <= p;
}

// The matching bonuses are summed, not multiplied. A sky boss shot by a unit of range 1 collects
// abilities 68, 369, 175 and 177: 0.1 + 0.2 + 0.05 + 0.1 = 0.45.
double util_attack::calc_atk_damage_add_ratio(const unit* in_unit, const unit* in_target) const {
  if (!in_unit || !in_target || !in_target->data()) return 0;
  double r = 0;
  switch (monster_type(in_target)) {
    case 0:
      // In this case the target's range decides, and a range other than 0 or 1 brings nothing.
      if (in_target->range() == 0) r += ability(in_unit, 44);
      if (in_target->range() == 1) r += ability(in_unit, 45);
      break;
    case 1:
    case 3:
      r += ability(in_unit, 68) + ability(in_unit, 369);
      break;
    case 2:
      r += ability(in_unit, 41);
      break;
    default:
      break;
  }
  if (in_target->pos_type() == unit_enum::POS_TYPE_SKY) r += ability(in_unit, 175);
  // Here the attacker's own range counts, unlike abilities 44 and 45 above, and the kind of target
  // does not matter.
  if (in_unit->range() == 1) r += ability(in_unit, 177);
  return r;
}

bool util_attack::attack_using_bullet(
    unit* in_unit, const std::shared_ptr<unit>& in_target, const stat::unit_bullet_info* in_info, int in_skill_index,
    std::shared_ptr<const ::vesk::obj::unit::skill_record::skill_effect_data> in_skill_effect_data, double in_attack,
    double in_origin, double in_damage_add_ratio, double in_delay, double in_inverse_width, int in_knock_back_distance,
    bool in_use_hurt_ani, double in_splash_ratio, double in_shake_time, double in_critical_ratio,
    bool in_is_main_target, double in_delay_ms, bool in_is_skill_attack) const {
  // The null checks come first because the later tests read through the pointers. A unit cannot
  // shoot itself, and a target that is already dead gets no bullet.
  if (!in_info || !in_unit || !in_target || in_target.get() == in_unit || in_target->is_dead()) return false;
  attack_shot s;
  s.from = in_unit->weak_unit();
  s.target = in_target;
  s.attack = in_attack;
  s.attack_origin = in_origin;
  // The critical is rolled once, while the shot is built, and travels with it; a ratio of 0 stands
  // for a normal hit.
  s.critical_ratio = is_critical(in_unit, in_target.get(), in_is_main_target) ? in_critical_ratio : 0;
  s.bullet_type = in_info->bullet_type();
  // The inverse width shifts only the horizontal start: an attack position of 30 with -60 starts
  // at -30. The vertical offset is taken as it is.
  s.start_offset_x = in_info->attack_pos_x() + in_inverse_width;
  s.start_offset_y = in_info->attack_pos_y();
  s.skill_index = in_skill_index;
  s.skill_effect_data = std::move(in_skill_effect_data);
  s.delay = in_delay;
  s.damage_add_ratio = in_damage_add_ratio;
  s.knock_back_distance = in_knock_back_distance;
  s.use_hurt_ani = in_use_hurt_ani;
  s.splash_ratio = in_splash_ratio;
  s.shake_time = in_shake_time;
  s.is_main_target = in_is_main_target;
  s.delay_ms = in_delay_ms;
  s.is_skill_attack = in_is_skill_attack;
  return ::vesk::logic::services::bullets().make_bullet(s);
}

bool util_attack::make_attack_effect(unit* in_unit, int in_delay_frame) const {
  // An effect type of -1 means the unit has no attack effect.
  if (!in_unit || in_unit->is_dead() || !in_unit->data() || in_unit->data()->attack_effect_type() == -1) return false;
  const auto* d = in_unit->data();
  // The effect is handed the unit as its container, so the unit's position is taken off to get a
  // local offset: origin_x 500, effect x 20, no inverse width and x 480 give 40.
  const double x = in_unit->origin_x() + d->attack_effect_x() +
                   util_unit::getInstance().get_inverse_width(in_unit, d->attack_effect_x()) - in_unit->x();
  const double y = in_unit->origin_y() + d->attack_effect_y() - in_unit->y();
  // The delay is given in frames of a 60 per second clock and turned into milliseconds: 6 frames
  // are 100 ms.
  return logic::battle::battle_manager::getInstance().make_effect(
      d->attack_effect_type(), std::static_pointer_cast<platform::display_object_container>(in_unit->shared_unit()), -1,
      x, y, d->attack_effect_scale(), 0, 0, 0, in_delay_frame * (1000.0 / 60.0));
}

}  // namespace vesk::obj::unit::util
