// The unit's cooltimes, buffs and skills: the timers' ends and seconds, the buffs' damage
// over time and their undoing, the skill cooltime and the skill state.
#include <cmath>

#include "conf.h"
#include "logic/ability/ability_container.h"
#include "logic/ability/ability_stat_data.h"
#include "logic/converter/buff/converter_cooltime_buff_manager.h"
#include "obj/unit/cooltime/cooltime.h"
#include "obj/unit/cooltime/cooltime_enum.h"
#include "obj/unit/data/unit_data.h"
#include "obj/unit/deco/deco_parts.h"
#include "obj/unit/model/unit_model_abstract.h"
#include "obj/unit/skill/skill_obj_parts.h"
#include "obj/unit/skill_record/local_data.h"
#include "obj/unit/skill_record/skill_data.h"
#include "obj/unit/skill_record/skill_effect_data.h"
#include "obj/unit/skill_record/skill_enum.h"
#include "obj/unit/stat/unit_stat.h"
#include "obj/unit/stat/util/util_buff.h"
#include "obj/unit/stat/util/util_buff_restore.h"
#include "obj/unit/stat/util/util_hurt.h"
#include "obj/unit/state/brain_abstract.h"
#include "obj/unit/ui/ui_btm_scene.h"
#include "obj/unit/ui/ui_scene.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_enum.h"
#include "obj/unit/util/util_ability.h"
#include "obj/unit/util/util_skill.h"
#include "obj/unit/util/util_unit.h"
#include "platform/core/trace.h"

namespace vesk::obj::unit {

namespace {
using cooltime::cooltime_enum;
// These two skills are exempt from the lower limit that skill_cooltime applies.
constexpr int SKILL_INDEX_MAKE_PET = 78;
constexpr int SKILL_INDEX_MAKE_BOSS = 79;
// The key under which the ability container sums up the share taken off the skill cooltime.
constexpr int ABILITY_SKILL_COOLTIME_REDUCE = 6;
// In seconds, applied after the reductions.
constexpr double MIN_SKILL_COOLTIME = 2;
}  // namespace

// The brain owns the timers, so a unit without one can hold none. It then answers -1, and
// add_skill_cooltime counts any result of 0 or more as a timer that was added.
int unit::add_cooltime(int in_type, double in_duration, bool in_is_buff_type, bool in_is_unique,
                       bool in_use_dispatch_1sec_passed, bool in_is_reset_force) {
  if (!brain_) return -1;
  return brain_->add_cooltime(in_type, in_duration, in_is_buff_type, in_is_unique, in_use_dispatch_1sec_passed,
                              in_is_reset_force);
}

bool unit::is_exist_cooltime(int in_type) const { return brain_ && brain_->is_exist_cooltime(in_type); }

// The -1 for a unit without a brain keeps "no timers at all" distinct from a timer with 0 seconds
// left.
double unit::get_remain_cooltime(int in_type) const { return brain_ ? brain_->get_remain_cooltime(in_type) : -1; }

bool unit::remove_cooltime(int in_type) { return brain_ && brain_->remove_cooltime(in_type); }

bool unit::update_cooltime(double in_elapsed, int in_type) {
  if (!brain_) return true;
  brain_->update_cooltime(in_elapsed, in_type);
  // The companions' cooldowns run with the unit's own: not while the frame holds the
  // cooltimes, and not while the unit is dead.
  const auto* d = brain_->data();
  // The unit's own timers have already advanced here, so if that update left it dead, its
  // companions do not tick in this frame.
  if (equipment_sub_list_ && d && d->need_update_cooltime() && !is_dead())
    (void)equipment_sub_list_->update_cooltime(in_elapsed);
  return true;
}

bool unit::update_cooltime_buff(double in_elapsed) { return brain_ && brain_->update_cooltime_buff(in_elapsed); }

bool unit::reset_cooltime() { return brain_ && brain_->reset_cooltime(); }

// Handles the end of one timer. Types with a fixed reaction are settled in the switch and return
// at once; the others are offered to the periodic abilities, and only what those decline is
// treated as the end of a buff. The id names the single timer that ended, so that just its own
// stat changes are undone.
bool unit::cooltime_end(int in_type, int in_id) {
  switch (in_type) {
    case cooltime_enum::TYPE_POS_Y_CHANGE:
      // The lane changes whatever the move answers, and the next change is armed.
      ::vesk::obj::unit::util::util_unit::getInstance().pos_y_change_auto(this);
      add_cooltime(cooltime_enum::TYPE_POS_Y_CHANGE, POS_Y_CHANGE_SEC, false, true, false, false);
      return true;
    case cooltime_enum::TYPE_BUFF_BERSERKER_MODE:
      ::vesk::obj::unit::util::util_ability::getInstance().berserker_mode_end(this, in_id);
      return true;
    case cooltime_enum::TYPE_LIVE:
      // The direct form goes straight to the dead state, without the death animation.
      dead(true);
      return true;
    case cooltime_enum::TYPE_HP_GAUGE_NORMAL:
      // The gauge's time at full show is over. do_after_hurt armed this timer at the last hit.
      hp_gauge_state_alpha();
      return true;
    default:
      break;
  }
  // A periodic ability acts (and is armed again) before any buff of the type ends.
  if (::vesk::obj::unit::util::util_ability::getInstance().use_ability_when_cooltime_end(this, in_type)) return true;
  // A timer type that belongs to no buff maps to -1. Nothing is hidden then, restore_buff refuses
  // the negative type, and the whole call answers false.
  const int buff_type = logic::converter::buff::converter_cooltime_buff_manager::getInstance().get_buff_type(in_type);
  // A damage-over-time buff deals one last portion here, while its stat changes still stand.
  // restore_buff comes after it because the damage is read from the unit's data.
  if (::vesk::obj::unit::stat::util::util_buff::is_dps_attack(buff_type)) hurt_using_buff_skill();
  if (buff_type != -1) buff_hide(buff_type);
  return restore_buff(buff_type, in_id);
}

// Undoes the stat changes of one timer only. Two timers of the same buff type need two calls, each
// with its own id, as recover_status makes them.
bool unit::restore_buff(int in_buff_type, int in_id) {
  if (in_buff_type < 0) return false;
  return ::vesk::obj::unit::stat::util::util_buff_restore::getInstance().status_restore(this, in_buff_type, in_id);
}

// Called with a timer that is still running, so nothing is hidden or restored. The result says
// whether the type is a damage-over-time buff, not whether damage was dealt: a dead unit still
// gives true.
bool unit::cooltime_1sec_passed(int in_type, int) {
  const int buff_type = logic::converter::buff::converter_cooltime_buff_manager::getInstance().get_buff_type(in_type);
  if (!::vesk::obj::unit::stat::util::util_buff::is_dps_attack(buff_type)) return false;
  hurt_using_buff_skill();
  return true;
}

// Deals one portion of damage over time from the values held in the unit's data. A ratio of 0 or
// less means no such damage is set, and a dead unit takes none.
bool unit::hurt_using_buff_skill() {
  if (is_dead() || !data() || data()->hurt_skill_dps_ratio() <= 0) return false;
  if (conf::is_debug()) {
    platform::trace(TAG, "hurt_using_buff_skill! name : " + name() +
                             ", buff type : " + std::to_string(data()->hurt_skill_dps_buff_type()) +
                             ", skill attack : " + std::to_string(data()->hurt_skill_dps_skill_attack()) +
                             ", skill attack origin : " + std::to_string(data()->hurt_skill_dps_skill_attack_origin()) +
                             ", ratio : " + std::to_string(data()->hurt_skill_dps_ratio()));
  }
  const auto* d = data();
  // There is no attacker object to pass, so the stored unit type and index tell where the damage
  // comes from. The ratio is handed over as the part above 1: a stored 1.5 goes in as 0.5, and a
  // stored 0.4 as -0.6.
  return ::vesk::obj::unit::stat::util::util_hurt::getInstance().hurt(
      this, nullptr, d->hurt_skill_dps_skill_attack(), d->hurt_skill_dps_skill_attack_origin(),
      unit_enum::DAMAGE_TYPE_SKILL_DPS, d->hurt_skill_dps_ratio() - 1, -1, d->hurt_skill_dps_buff_type(), false, 0, 0,
      false, 0, false, true, d->hurt_skill_dps_unit_type(), d->hurt_skill_dps_unit_index());
}

// Ends a buff before its time. It works from the buff type back to the timer type, the reverse of
// cooltime_end, and undoes every timer found under that type.
bool unit::recover_status(int in_buff_type) {
  if (in_buff_type < 0) return false;
  const int type =
      logic::converter::buff::converter_cooltime_buff_manager::getInstance().get_cooltime_type(in_buff_type);
  if (type < 0 || !brain_ || !brain_->cooltime()) return false;
  // Each timer's stat entries carry that timer's id: undo them one timer at a time.
  const std::vector<int> ids = brain_->cooltime()->item_ids(type);
  // The ids were copied beforehand because they can't be asked for once the timers are removed.
  // With no timer running there is nothing to undo, and the buff's look stays untouched.
  if (ids.empty() || !remove_cooltime(type)) return false;
  buff_hide(in_buff_type);
  for (int id : ids) restore_buff(in_buff_type, id);
  return true;
}

// Clears the buffs' stat changes and their display but leaves their timers running; reset_buff_all
// removes those. The bottom display is optional, while the brain, the stat and the main display
// are required.
bool unit::reset_buff() {
  if (!brain_ || !ui_ || !stat()) return false;
  stat()->reset_buff(true, true);
  ui_->buff_reset();
  if (ui_btm_) ui_btm_->magic_circle_hide();
  return true;
}

// The result of reset_buff is ignored on purpose of order: a unit without a display still has its
// buff timers removed in the next step.
bool unit::reset_buff_all() {
  unclocking();
  reset_buff();
  if (brain_) brain_->reset_buff_cooltime();
  // The berserker timer went with the buff timers without its end: restore its look here.
  ::vesk::obj::unit::util::util_ability::getInstance().berserker_mode_end(this, -1);
  return true;
}

// Without abilities the ratio is 0, which leaves the cooltime at its full length.
double unit::get_cooltime_reduce_ratio() const {
  auto* abilities = ability_data();
  return abilities ? abilities->get_ratio(ABILITY_SKILL_COOLTIME_REDUCE) : 0;
}

// The ratio comes off first, then the flat seconds, then the lower limit and the cut to whole
// seconds. A base of 20 with ratio 0.25 and 2 seconds off gives 13; a base of 5 with ratio 0.5 and
// 1 second off gives 1.5, raised to 2. A result of -1 means the skill has no cooltime.
int unit::skill_cooltime() const {
  if (!data()) return -1;
  const double base = data()->skill_cooltime();
  if (base <= 0) return -1;
  double result = base * (1 - get_cooltime_reduce_ratio()) - get_cooltime_reduce_sec();
  const int skill = skill_index();
  // The two exempt skills may fall below the limit, even to 0 or less, in which case
  // add_skill_cooltime starts no timer for them.
  if (skill != SKILL_INDEX_MAKE_PET && skill != SKILL_INDEX_MAKE_BOSS && result < MIN_SKILL_COOLTIME) {
    result = MIN_SKILL_COOLTIME;
  }
  return static_cast<int>(std::trunc(result));
}

bool unit::add_skill_cooltime(double in_sec) {
  // Exactly -1 asks for the unit's own reduced cooltime, while other values are taken as they are.
  // If the skill has none, the -1 that comes back is stopped by the next check.
  const double sec = in_sec == -1 ? skill_cooltime() : in_sec;
  if (sec <= 0) return false;
  // Only pets on the player's side ask for the once-a-second call on this timer.
  const bool ticks = team_ == unit_enum::TEAM_MY && unit_type() == unit_enum::UNIT_TYPE_PET;
  return add_cooltime(cooltime_enum::TYPE_SKILL, sec, false, true, ticks, true) >= 0;
}

// Arms the periodic abilities from the list of ability indexes, skipping negative entries. True
// means the list was not empty, not that a timer was started.
bool unit::add_ability_cooltime() {
  auto* abilities = ability_data();
  if (!abilities || abilities->index_vec().empty()) return false;
  for (int index : abilities->index_vec()) {
    if (index >= 0) check_add_ability_cooltime(abilities->get_ability_stat_data(index));
  }
  return true;
}

bool unit::check_add_ability_cooltime(const util::ability_stat_data* in_ability) {
  return brain_ && brain_->check_add_ability_cooltime(in_ability);
}

// Forcing skips only the wait for the hurt animation. The brain can still refuse the change.
bool unit::set_skill_state(bool in_is_force) {
  if (!brain_) return false;
  if (!in_is_force && is_hurt_ani_ing()) return false;
  return brain_->set_skill_state(this, skill_index());
}

bool unit::ani_skill() {
  if (!model_) return false;
  // An automatic skill with nobody to hit waits 2 s instead of casting into the void.
  if (is_skill_auto() && !util::util_skill::getInstance().has_target(skill_index(), this, skill_target_type())) {
    if (conf::is_debug()) platform::trace("unit", "use skill target null. try again after 2 sec");
    // The wait is passed in seconds, so the ability reductions do not shorten it.
    add_skill_cooltime(unit_enum::SKILL_WAITING_COOLTIME);
    return false;
  }
  return model_->ani_skill();
}

// Applies the skill's effect, while ani_skill only plays its animation. A false result makes
// onSkill send the unit back to moving, so each early return here also ends the cast.
bool unit::use_skill() {
  if (is_dead()) return false;
  const auto record = ::vesk::obj::unit::skill_record::local_data::getInstance().get_data_using_index(skill_index());
  if (!record) return false;
  auto& skills = util::util_skill::getInstance();
  // This skill acts on the stage and not on targets, so it returns before any effect values are
  // built. It still needs its record.
  if (skill_index() == static_cast<int>(::vesk::obj::unit::skill_record::skill_enum::INDEX_PET_CARIB))
    return skills.stage_pass();
  std::shared_ptr<const ::vesk::obj::unit::skill_record::skill_effect_data> values =
      skill::joined_skill_obj_parts().make_skill_effect_data_normal(this, record.get(), true);
  if (!values) return false;
  return skills.use_skill(this, skill_index(), std::move(values), skill_target_type(), 0, false);
}

}  // namespace vesk::obj::unit
