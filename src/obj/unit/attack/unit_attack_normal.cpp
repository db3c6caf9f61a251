/*
 * Runs a swing from choosing targets to sending shots. attack_ready() empties the target list,
 * lets make_targets() fill it and starts the animation; attack_start() later copies the unit's
 * bullets and passes them to attack_start_internal(), which scales the attack and uses
 * attack_direct() or the overridable land_bullets(). attack_using_skill() takes given targets and
 * skips the animation. The list must be filled before attack_start(), and swing_effect_ carries
 * the on-hit skill's values only while the shots are made.
 */
#include "obj/unit/attack/unit_attack_normal.h"

#include "logic/ability/ability_container.h"
#include "logic/battle/battle_manager.h"
#include "logic/services/bullet_service.h"
#include "logic/services/registry.h"
#include "logic/util/util.h"
#include "obj/team/util/util_enemy_team.h"
#include "obj/team/util/util_my_team.h"
#include "obj/unit/attack/attack_shot.h"
#include "obj/unit/data/unit_data.h"
#include "obj/unit/skill_record/skill_effect_data.h"
#include "obj/unit/stat/unit_bullet_info.h"
#include "obj/unit/stat/unit_stat.h"
#include "obj/unit/unit.h"
#include "obj/unit/util/util_ability_before_attack.h"
#include "obj/unit/util/util_attack.h"
#include "obj/unit/util/util_unit.h"
#include "sound/sound_manager.h"

namespace vesk::obj::unit::attack {

using ::vesk::obj::unit::util::util_attack;
using ::vesk::obj::unit::util::util_unit;

unit_attack_normal::unit_attack_normal(unit* in_unit, double in_attack_interval)
    : unit_attack_abstract(in_unit), attack_interval_(in_attack_interval) {}

bool unit_attack_normal::target_add(const unit_ptr& in_unit) {
  // Duplicates are accepted on purpose: the each-swing fills its spare places by adding the same
  // target again.
  if (!attack_target_vec_ || !in_unit || in_unit.get() == unit_ || !in_unit->is_hurt_enable()) return false;
  attack_target_vec_->push_back(in_unit);
  return true;
}

bool unit_attack_normal::target_add_using_vec(const std::vector<unit_ptr>& in_units) {
  if (in_units.empty()) return false;
  for (const auto& u : in_units)
    if (u) target_add(u);
  // True for any non-empty input, even if target_add() refused every unit in it.
  return true;
}

bool unit_attack_normal::make_targets(const unit_ptr& in_target) { return target_add(in_target); }

bool unit_attack_normal::attack_ready(const unit_ptr& in_target) {
  if (!attack_target_vec_ || !unit_ || unit_->is_dead()) return false;
  // Clears targets left from a swing that did not land, which would otherwise be hit by this one.
  attack_target_vec_->clear();
  if (!make_targets(in_target)) return false;
  return attack_ani_start();
}

bool unit_attack_normal::attack_ani_start() {
  if (!unit_) return false;
  // When the animation starts, the targets stay in the list until attack_start() is called for the
  // landing.
  if (unit_->ani_attack_start()) return true;
  // No animation to wait for: the swing lands at once.
  attack_start(true, -1);
  unit_->add_attack_cooltime();
  unit_->ani_idle();
  unit_->do_after_attack();
  return true;
}

bool unit_attack_normal::attack_using_skill(int in_skill_index, const std::vector<unit_ptr>& in_targets) {
  if (!attack_target_vec_ || !unit_ || unit_->is_dead()) return false;
  attack_target_vec_->clear();
  target_add_using_vec(in_targets);
  // If every given target was refused, the list is empty and attack_start() returns false.
  return attack_start(true, in_skill_index);
}

bool unit_attack_normal::attack_start(bool in_is_remove_targets, int in_skill_index) {
  if (!attack_target_vec_ || attack_target_vec_->empty() || !unit_ || !unit_->data()) return false;
  // A copy: shots may reach code that changes the unit's data.
  const bullet_vec bullets = unit_->data()->bullet_info_vec();
  return attack_start_internal(bullets, in_is_remove_targets, in_skill_index, 1);
}

bool unit_attack_normal::attack_start_internal(const bullet_vec& in_bullets, bool in_is_remove_targets,
                                               int in_skill_index, double in_attack_ratio) {
  if (!unit_ || !unit_->stat()) return false;
  // A plain swing may carry an on-hit skill from the unit's abilities (the shock); its
  // values travel with every shot that carries the skill.
  swing_effect_.reset();
  // Here -1 means no skill. A skill given by the caller skips the lookup, so swing_effect_ stays
  // null and the shots carry the index without effect values.
  if (in_skill_index == -1) {
    swing_effect_ = util::util_ability_before_attack::getInstance().find_ability(unit_);
    if (swing_effect_) in_skill_index = swing_effect_->index();
  }
  // The ratio scales both values alike: at 0.7, an attack of 200 becomes 140.
  const double attack = unit_->stat()->attack() * in_attack_ratio;
  const double origin = unit_->stat()->origin_attack_add_infinity() * in_attack_ratio;
  // Without ability data no shot is made, yet the targets are still cleared, the sound plays and
  // the result is true.
  if (unit_->ability_data()) {
    if (in_bullets.empty())
      attack_direct(in_skill_index, attack, origin);
    else
      land_bullets(in_bullets, in_skill_index, attack, origin);
  }
  if (in_is_remove_targets && attack_target_vec_) attack_target_vec_->clear();
  swing_effect_.reset();
  attack_sound();
  return true;
}

bool unit_attack_normal::land_bullets(const bullet_vec& in_bullets, int in_skill_index, double in_attack,
                                      double in_origin) {
  return attack_using_bullet(in_bullets, in_skill_index, in_attack, in_origin);
}

namespace {

// Tested again at landing, because a target may have died or gone away since it was added.
bool is_valid_target(const std::shared_ptr<unit>& in_target, const unit* in_self) {
  return in_target && in_target.get() != in_self && !in_target->is_dead();
}

}  // namespace

bool unit_attack_normal::attack_direct(int in_skill_index, double in_attack, double in_origin) {
  // These are locked copies, so the targets stay alive for the whole loop even if a shot leads to
  // the stored list being changed.
  const auto list = targets();
  auto& ua = util_attack::getInstance();
  // Two separate spacings: delay grows by attack_interval_ and dispatch by one frame, both only
  // for targets that are shot at. With an interval of 0.1, three valid targets get delays 0, 0.1
  // and 0.2 and leave after one, two and three frames.
  double delay = 0, dispatch = FRAME_MS;
  bool any = false;
  for (size_t i = 0; i < list.size(); ++i) {
    const auto& t = list[i];
    if (!is_valid_target(t, unit_)) continue;
    // Tied to the first place in the list, so if that target is no longer valid, no shot is marked
    // as main.
    const bool main = i == 0;
    attack_shot s;
    s.from = unit_->weak_unit();
    s.target = t;
    s.attack = in_attack;
    s.attack_origin = in_origin;
    // A ratio of 0 marks a hit that is not critical.
    s.critical_ratio = ua.is_critical(unit_, t.get(), main) ? unit_->stat()->critical_ratio() : 0;
    s.skill_index = in_skill_index;
    if (in_skill_index != -1) s.skill_effect_data = swing_effect_;
    s.delay = delay;
    s.damage_add_ratio = ua.calc_atk_damage_add_ratio(unit_, t.get());
    s.knock_back_distance = unit_->data()->knock_back_distance();
    s.use_hurt_ani = unit_->data()->use_hurt_ani();
    s.splash_ratio = unit_->data()->splash_ratio();
    s.shake_time = unit_->data()->shake_time();
    s.is_main_target = main;
    s.delay_ms = dispatch;
    // The call stands left of the || so that it is made even after an earlier shot has succeeded.
    any = ::vesk::logic::services::bullets().make_bullet(s) || any;
    delay += attack_interval_;
    dispatch += FRAME_MS;
  }
  return any;
}

bool unit_attack_normal::attack_using_bullet(const bullet_vec& in_bullets, int in_skill_index, double in_attack,
                                             double in_origin) {
  const auto list = targets();
  double delay = 0, dispatch = FRAME_MS;
  bool any = false;
  for (size_t i = 0; i < list.size(); ++i) {
    const auto& t = list[i];
    if (!is_valid_target(t, unit_)) continue;
    // Each valid target gets the full set of bullets: two targets and three bullets make six
    // shots. The delay runs on across targets, so with an interval of 0.1 the second target's
    // first bullet has a delay of 0.3.
    for (size_t b = 0; b < in_bullets.size(); ++b) {
      const auto& info = in_bullets[b];
      const bool first = b == 0;
      // Only the first bullet at a target carries the on-hit skill, so one swing does not apply it
      // once per bullet; the main mark goes to the first bullet at the first target.
      any = shoot(t, info, first ? in_skill_index : -1, first ? swing_effect_ : nullptr, in_attack, in_origin, delay,
                  i == 0 && first, dispatch) ||
            any;
      delay += attack_interval_;
      dispatch += FRAME_MS;
    }
  }
  return any;
}

bool unit_attack_normal::attack_using_bullet_each(const bullet_vec& in_bullets, int in_skill_index, double in_attack,
                                                  double in_origin) {
  const auto list = targets();
  double delay = 0, dispatch = FRAME_MS;
  size_t k = 0;
  bool any = false;
  for (size_t i = 0; i < list.size(); ++i) {
    const auto& t = list[i];
    if (!is_valid_target(t, unit_)) continue;
    // k counts valid targets, so a dead one uses up no bullet. When the bullets run out the last
    // is used again: two bullets on four targets give 0, 1, 1, 1. For an empty list, size() - 1
    // wraps to a huge index, which get_bullet_info() answers with null.
    const auto* info = get_bullet_info(k < in_bullets.size() ? k : in_bullets.size() - 1, &in_bullets);
    ++k;
    if (!info) continue;
    any = shoot(t, *info, in_skill_index, swing_effect_, in_attack, in_origin, delay, i == 0, dispatch) || any;
    delay += attack_interval_;
    dispatch += FRAME_MS;
  }
  return any;
}

// Reads the unit's data and stat without checks, relying on attack_start() and
// attack_start_internal() having tested them. The critical ratio is passed as it is, without the
// is_critical() test that attack_direct() makes.
bool unit_attack_normal::shoot(
    const unit_ptr& in_target, const stat::unit_bullet_info& in_info, int in_skill_index,
    const std::shared_ptr<const ::vesk::obj::unit::skill_record::skill_effect_data>& in_effect, double in_attack,
    double in_origin, double in_delay, bool in_is_main_target, double in_dispatch_ms) {
  auto& ua = util_attack::getInstance();
  return ua.attack_using_bullet(unit_, in_target, &in_info, in_skill_index, in_effect, in_attack, in_origin,
                                ua.calc_atk_damage_add_ratio(unit_, in_target.get()), in_delay,
                                util_unit::getInstance().get_inverse_width(unit_, in_info.attack_pos_x()),
                                unit_->data()->knock_back_distance(), unit_->data()->use_hurt_ani(),
                                unit_->data()->splash_ratio(), unit_->data()->shake_time(),
                                unit_->stat()->critical_ratio(), in_is_main_target, in_dispatch_ms, false);
}

const stat::unit_bullet_info* unit_attack_normal::get_bullet_info(size_t in_index, const bullet_vec* in_bullets) {
  if (!in_bullets || in_index >= in_bullets->size()) return nullptr;
  // Points into the caller's vector and is valid only while that vector lives unchanged.
  return &(*in_bullets)[in_index];
}

// Side 1 looks for targets in the enemy team and any other value in my team. The result is a copy,
// and empty when there is no unit or no list.
std::vector<unit_attack_abstract::unit_ptr> unit_attack_normal::get_new_target_vec(const unit* in_except) const {
  if (!unit_) return {};
  const team::util::util_team_abstract& side =
      unit_->team_for_find_target() == 1
          ? static_cast<const team::util::util_team_abstract&>(team::util::util_enemy_team::getInstance())
          : static_cast<const team::util::util_team_abstract&>(team::util::util_my_team::getInstance());
  auto v = side.get_unit_vec(true, in_except, false);
  return v ? *v : std::vector<unit_ptr>{};
}

void unit_attack_normal::attack_sound() const {
  // One of the attack sounds 3 to 7, uniformly.
  const int index = 3 + static_cast<int>(logic::util::util::rand_number(5, 0));
  // Should the random part come out as 5, the index would be 8, so it is held at 7.
  sound::sound_manager::getInstance().play_effect(index < 8 ? index : 7, 0.7);
}

void unit_attack_normal::dispose() {
  attack_interval_ = 0;
  // With the unit and the list gone, attack_ready(), attack_using_skill() and attack_start()
  // return false at their first check.
  unit_attack_abstract::dispose();
}

}  // namespace vesk::obj::unit::attack
