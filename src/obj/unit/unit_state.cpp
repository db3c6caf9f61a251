// What the unit does: its state changes (move, attack, hurt, stun, death), its hp and
// damage dealt, its way home and its targets, and the model's attack and skill moments.
#include <cmath>

#include "common_lib/stage/stage_manager.h"
#include "logic/ability/ability_container.h"
#include "logic/battle/battle_manager.h"
#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "obj/team/team_abstract.h"
#include "obj/unit/attack/unit_attack_abstract.h"
#include "obj/unit/cooltime/cooltime.h"
#include "obj/unit/cooltime/cooltime_enum.h"
#include "obj/unit/data/unit_data.h"
#include "obj/unit/stat/unit_stat.h"
#include "obj/unit/state/brain_abstract.h"
#include "obj/unit/ui/ui_scene.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_enum.h"
#include "obj/unit/util/util_ability.h"
#include "obj/unit/util/util_attack.h"
#include "obj/unit/util/util_unit.h"

namespace vesk::obj::unit {

namespace {
using cooltime::cooltime_enum;
// In seconds, counted from the latest hit.
constexpr double HP_GAUGE_NORMAL_SEC = 3;
}  // namespace

// Units that attack both lanes count as able to hit the sky, as do those that attack the sky
// alone.
bool unit::check_enable_attack_sky() const {
  const int type = attack_type();
  return type == unit_enum::ATTACK_TYPE_BOTH || type == unit_enum::ATTACK_TYPE_SKY;
}

bool unit::reset_unit_attack() { return unit_attack() && unit_attack()->reset(); }

// Orders an attack at once. Without a target (-1) the unit goes to the move state instead of the
// attack state. The forced mark is set before the state change and stays set even if the brain
// refuses it.
bool unit::attack_force() {
  if (!data() || is_dead() || !brain_ || !brain_->is_action_enable_state()) return false;
  data()->set_is_attack_force(true);
  return brain_->change_state(data()->target_id() == -1 ? unit_enum::STATE_MOVE : unit_enum::STATE_ATTACK);
}

// Only readies the attack on the target. The hit itself starts in onAttack, when the model reports
// that moment.
bool unit::attack(const std::shared_ptr<unit>& in_target) {
  return unit_attack() && unit_attack()->attack_ready(in_target);
}

bool unit::attack_state_end() { return false; }

bool unit::add_attack_cooltime() { return brain_ && brain_->add_attack_cooltime(); }

bool unit::do_after_attack() {
  // The attack effect one frame after the hit.
  ::vesk::obj::unit::util::util_attack::getInstance().make_attack_effect(this, 1);
  return true;
}

// The plain state setters below pass through here, so on a unit without a brain they simply answer
// false.
bool unit::set_state(int in_state_type, const void* in_must_be_current) {
  return brain_ && brain_->change_state(in_state_type, in_must_be_current);
}

// The common way back to action once an animation ends or a skill fails. Stun is tested before
// dazzle, so a unit with both is stunned, and neither can be walked off while its timer runs.
// During the hurt animation it does nothing, and onHurtAniEnd calls it again afterwards.
bool unit::set_move() {
  if (!brain_ || is_dead() || is_hurt_ani_ing()) return false;
  if (is_stun_ing()) return set_stun();
  if (is_dazzle_ing()) return set_dazzle();
  // When the brain refuses to move, the model is set to idle so that it doesn't keep its last
  // pose. The call still counts as done.
  if (!brain_->change_state(unit_enum::STATE_MOVE)) ani_idle();
  return true;
}

bool unit::start_move() { return set_move(); }

bool unit::set_idle() { return set_state(unit_enum::STATE_IDLE); }

bool unit::set_idle_cooltime() { return set_state(unit_enum::STATE_IDLE_COOLTIME); }

bool unit::set_stun() { return set_state(unit_enum::STATE_STUN); }

bool unit::set_dazzle() { return set_state(unit_enum::STATE_DAZZLE); }

// Units can't be flattened in the expedition dungeon, whatever state they are in.
bool unit::set_flat() {
  if (common_lib::stage::stage_manager::getInstance().is_current_stage_dungeon_expedition()) return false;
  return set_state(unit_enum::STATE_FLAT);
}

bool unit::set_flat_move() { return set_state(unit_enum::STATE_FLAT_MOVE); }

// This attack bypasses use_skill, so the skill is marked as used here, before the state change and
// whatever it answers.
bool unit::set_tornado_attack() {
  did_use_skill_ = true;
  return set_state(unit_enum::STATE_TORNADO_ATTACK);
}

// A normal hit doesn't interrupt a skill, a flat move or a tornado attack. Forcing lifts only that
// rule: a stunned unit, or one that can't be hurt, is refused either way.
bool unit::set_hurt(bool in_is_force) {
  if (!brain_ || !is_hurt_enable() || is_stun_ing()) return false;
  if (!in_is_force) {
    const int s = brain_->current_state_type();
    if (s == unit_enum::STATE_USE_SKILL || s == unit_enum::STATE_FLAT_MOVE || s == unit_enum::STATE_TORNADO_ATTACK)
      return false;
  }
  return set_state(unit_enum::STATE_HURT);
}

// Shows a death that has already happened and never causes one; a living unit is refused. dead()
// is the call that kills.
bool unit::set_dead() {
  if (!brain_ || !is_dead()) return false;
  return set_state(unit_enum::STATE_DEAD);
}

// The animated way to the dead state. When the animation is over, onDeadAniEnd calls set_dead to
// finish it.
bool unit::set_dead_ani() {
  if (!brain_ || !is_dead()) return false;
  return set_state(unit_enum::STATE_DEAD_ANI);
}

// Brings the hp gauge to full show and sets a timer to fade it. cooltime_end does the fading when
// that timer runs out.
bool unit::do_after_hurt(const std::shared_ptr<unit>& in_attacker) {
  ::vesk::obj::unit::util::util_unit::getInstance().check_change_target(this, in_attacker);
  hp_gauge_state_normal();
  add_cooltime(cooltime_enum::TYPE_HP_GAUGE_NORMAL, HP_GAUGE_NORMAL_SEC, false, true, false, true);
  return true;
}

// Kills the unit, then gives it a last chance to revive before any death state is set. The direct
// form skips the death animation.
bool unit::dead(bool in_is_direct) {
  if (!brain_ || !brain_->dead()) return false;
  hide_hp_gauge();
  do_before_dead();
  // Asked again because do_before_dead may just have revived the unit. It then keeps out of both
  // death states, though the call still answers true.
  if (is_dead()) {
    if (in_is_direct) {
      set_dead();
    } else {
      set_dead_ani();
    }
  }
  return true;
}

// The last step before death: a once-only revival (ability 28) brings the unit back.
bool unit::do_before_dead() { return ::vesk::obj::unit::util::util_ability::getInstance().use_revival(this); }

bool unit::revival(double, bool) { return false; }

// Writes the hp into the data directly, since add_hp refuses a dead unit. The result is capped at
// the maximum: with 1000 max hp, a ratio of 0.3 gives 300 and a ratio of 1.5 gives 1000. The gauge
// is shown again because dead() hides it.
bool unit::revival_hp(double in_hp_ratio) {
  if (in_hp_ratio <= 0 || !data()) return false;
  data()->set_hp(std::min(data()->max_hp() * in_hp_ratio, data()->max_hp()));
  show_hp_gauge();
  refresh_hp_gauge();
  return true;
}

bool unit::reset_after_revival() { return ability_data() != nullptr; }

// Amounts below 1 are dropped, so small fractions do not add up over several calls. Dead units
// can't be healed this way.
bool unit::add_hp(double in_value) {
  if (in_value < 1 || !brain_ || is_dead() || is_max_hp()) return false;
  brain_->add_hp(in_value);
  return refresh_hp_gauge();
}

// Unlike add_hp, this tests neither for death nor refreshes the gauge.
bool unit::sub_hp(double in_value) {
  if (in_value < 1 || !brain_) return false;
  return brain_->sub_hp(in_value);
}

bool unit::add_deal(double in_value) { return in_value >= 1 && brain_ && brain_->add_deal(in_value); }

// Moves one frame along the way home at the velocity kept in the data. With a velocity of -120 and
// 0.5 seconds, x drops by 60. Each axis can be left out, and the direction changes only along with
// x.
bool unit::move_home(double in_elapsed, bool in_is_move_x, bool in_is_move_y, bool in_is_change_dir) {
  if (in_elapsed == 0 || is_dead() || !data()) return false;
  if (in_is_move_x) {
    const double vx = data()->return_home_velocity_x();
    set_x(static_cast<float>(x() + vx * in_elapsed));
    // The test is for above 0, so a velocity of exactly 0 turns the unit left.
    if (in_is_change_dir) set_dir(vx > 0 ? unit_enum::DIR_RIGHT : unit_enum::DIR_LEFT);
  }
  if (in_is_move_y) set_y(static_cast<float>(y() + data()->return_home_velocity_y() * in_elapsed));
  return true;
}

bool unit::set_home_pos(double in_x, double in_y, bool in_is_force) {
  return data() && data()->set_home_pos(in_x, in_y, in_is_force);
}

bool unit::check_has_teleport() { return brain_ && brain_->check_has_teleport(); }

bool unit::reset_target() { return brain_ && brain_->reset_target(); }

// A target that is missing or can't be hurt also clears the one held before, so the unit doesn't
// go on with a stale choice. Only the target's id is kept, which does not keep the target alive.
bool unit::set_attack_target(const std::shared_ptr<unit>& in_target) {
  if (!in_target || !in_target->is_hurt_enable()) {
    reset_target();
    return false;
  }
  return brain_ && brain_->set_target_id(in_target->id());
}

bool unit::reset_opponent_target() {
  auto team = logic::battle::battle_manager::getInstance().get_opponent_team(team_);
  return team && team->reset_target();
}

int unit::team_for_find_target() const {
  // Dazzled in battle (buff mark 19): the unit attacks its own side.
  constexpr int BUFF_TYPE_SONATA_BATTLE = 19;
  if (!buff_get(BUFF_TYPE_SONATA_BATTLE)) return team_;
  if (team_ == unit_enum::TEAM_MY) return unit_enum::TEAM_ENEMY;
  if (team_ == unit_enum::TEAM_ENEMY) return unit_enum::TEAM_MY;
  // A team that is neither of the two sides has no opposite, so it gets no team to search.
  return -1;
}

// Runs at the hit moment of the attack animation. Units shown only in the interface stop here and
// do no damage.
void unit::onAttack(const platform::common_event& in_event) {
  if (is_for_ui_) return;
  // The mark stays set here, as the end of the animation still has to see it; onAttackAniEnd or
  // onSkillAniEnd clears it.
  if (is_tuto_ing_) {
    // A cast for a tutorial uses no skill: its hit moment moves the tutorial on.
    logic::services::tutorial().next_step(0, {});
    return;
  }
  if (!unit_attack()) return;
  const bool* drop = in_event.get<bool>();
  // An event without a value counts as true.
  unit_attack()->attack_start(drop ? *drop : true, -1);
  do_after_attack();
}

void unit::onAttackAniEnd(const platform::common_event&) {
  if (is_tuto_ing_) {
    ani_idle();
    is_tuto_ing_ = false;
    return;
  }
  // The attack cooltime starts at the end of the animation, not at the hit, and is in place before
  // the unit picks its next state.
  add_attack_cooltime();
  set_move();
}

void unit::onSkill(const platform::common_event&) {
  if (is_tuto_ing_) {
    // A cast for a tutorial uses no skill: its skill moment moves the tutorial on.
    logic::services::tutorial().next_step(0, {});
    return;
  }
  constexpr int SKILL_INDEX_TORNADO = 94;
  // The tornado skill becomes a state of its own instead of a single effect, so it doesn't go
  // through use_skill.
  if (skill_index() == SKILL_INDEX_TORNADO) {
    set_tornado_attack();
  } else if (!use_skill()) {
    set_move();
  }
}

void unit::onSkillAniEnd(const platform::common_event&) {
  if (is_tuto_ing_) {
    ani_idle();
    is_tuto_ing_ = false;
    return;
  }
  set_move();
}

void unit::onMove(const platform::common_event&) { set_move(); }

void unit::onDeadAniEnd(const platform::common_event&) { set_dead(); }

// Going through set_move lets a stun or dazzle that began during the hurt animation take hold now.
void unit::onHurtAniEnd(const platform::common_event&) { set_move(); }

// The unit's own animation has already shown the end, so the death animation is skipped.
void unit::onSuicideAniEnd(const platform::common_event&) { dead(true); }

// The target only has to exist; its defence plays no part here. The attack is cut to a whole
// number, so 57.9 gives 57.
int unit::calc_atk(const std::shared_ptr<unit>& in_target) const {
  if (!in_target || !stat()) return 0;
  return static_cast<int>(stat()->attack());
}

}  // namespace vesk::obj::unit
