/*
 * Carries a table-row unit through its life in steps: building, loading, taking stats and
 * abilities, and coming back to life. The model and brain made by init_using_base_stat come first,
 * since the armature load and the idle step work on them. Stats and abilities are then either
 * copied from a record or rebuilt from the row, and the side's buffs are added through the unit
 * manager. The skill steps at the end form a loop with the cooltime: a refused start adds a short
 * cooltime, whose end tries again.
 */
#include "obj/unit/unit_kind.h"

#include "common_lib/stage/stage_manager.h"
#include "logic/ability/ability_container.h"
#include "logic/ability/ability_stat_data.h"
#include "logic/global_buff/global_buff_ability_manager.h"
#include "obj/unit/cooltime/cooltime_enum.h"
#include "obj/unit/data/unit_data.h"
#include "obj/unit/model/unit_model_abstract.h"
#include "obj/unit/stat/unit_base_stat.h"
#include "obj/unit/stat/unit_stat.h"
#include "obj/unit/state/brain_abstract.h"
#include "obj/unit/unit_enum.h"
#include "obj/unit/unit_manager.h"
#include "platform/core/event_loop.h"

namespace vesk::obj::unit {

namespace {

using cooltime::cooltime_enum;

constexpr int BUFF_ID_INFINITY = 9992;
constexpr int ABILITY_ATTACK_HURT_DAMAGE_REDUCE = 363;
constexpr int ABILITY_SUMMON_CRITICAL_PROB_ADD = 464;

int current_stage() { return static_cast<int>(common_lib::stage::stage_manager::getInstance().current_stage_id()); }

}  // namespace

// The order matters: set_rect needs the brain, so it comes after init_brain. The hit box grows
// with the model; an offset width of 80 at scale 1.5 gives 120.
void unit_kind::init_using_base_stat(const stat::unit_base_stat& in_base, double in_scale, const std::string& in_name,
                                     int in_name_sub_type, int in_unit_sub_type) {
  init_model(in_scale);
  add_model();
  init_brain(in_name, in_name_sub_type);
  add_event();
  data()->set_base_info(&in_base, in_unit_sub_type);
  set_rect(in_base.offset_width() * in_scale, in_base.offset_height() * in_scale);
}

// The file name is remembered even when there is no model. With one, the name is counted whether
// or not the load reports a start, so the result tells only about the load.
bool unit_kind::init_armature_using_base_stat(const std::string& in_path, const std::string& in_file_name,
                                              const stat::unit_base_stat& in_base, bool in_count_file) {
  armature_name_ = in_file_name;
  if (!model_) return false;
  const bool started = model_->init_armature_set(in_path, in_file_name, in_base.offset_x(), in_base.offset_y(),
                                                 in_base.offset_width(), in_base.offset_height());
  if (in_count_file) unit_manager::getInstance().add_db_name(in_file_name);
  return started;
}

void unit_kind::idle_after_load() {
  // A negative state type means the brain has entered no state yet. A brain already in a state
  // keeps it, and only the idle motion is played.
  if (brain_ && brain_->current_state_type() < 0)
    brain_->change_state(unit_enum::STATE_IDLE);
  else
    ani_idle();
}

void unit_kind::dispatch_loaded_later() {
  std::weak_ptr<unit> weak = weak_unit();
  platform::event_loop::getInstance().set_timeout(
      [weak] {
        // The timer holds a weak pointer, so a waiting report does not keep the unit alive.
        if (auto self = std::static_pointer_cast<unit_kind>(weak.lock()); self && !self->is_disposed())
          self->dispatch_loaded();
      },
      1);
}

void unit_kind::init_hp_gauge_of_team() {
  if (is_for_ui_) return;
  if (team_ == unit_enum::TEAM_MY)
    init_hp_gauge_my();
  else
    init_hp_gauge_enemy();
}

bool unit_kind::take_stat_and_ability(const stat::unit_stat* in_stat,
                                      const ::vesk::logic::ability::ability_container* in_ability) {
  auto* st = stat();
  auto* abilities = ability_data();
  if (!st || !abilities) return false;
  st->clone(in_stat);
  // The record's abilities replace the unit's: copy merges, so without the reset every
  // reset would add them again and an ability the record lost would stay.
  abilities->reset();
  abilities->copy(in_ability);
  // Runs after the copy, so that it sees the record's abilities and not the old ones.
  check_has_teleport();
  return true;
}

// The reset also removes the global buffs' share, so that is added again last. A null row ability
// is allowed and leaves the global buffs alone.
bool unit_kind::reset_ability_using_row(const ::vesk::logic::ability::ability_stat_data* in_own) {
  auto* abilities = ability_data();
  if (!abilities) return false;
  abilities->reset();
  if (in_own) abilities->refresh_ability(in_own, false);
  unit_manager::getInstance().refresh_global_buff_ability(this, current_stage());
  return true;
}

bool unit_kind::add_summon_hurt_damage_reduce(double in_ratio) {
  auto* abilities = ability_data();
  return abilities &&
         abilities->refresh_ability(
             ::vesk::logic::ability::ability_stat_data(ABILITY_ATTACK_HURT_DAMAGE_REDUCE, in_ratio, 1), false);
}

bool unit_kind::refresh_team_buff_stat() {
  auto* st = stat();
  if (!st) return false;
  const int stage = current_stage();
  // A maker id of -1 marks a unit that nobody summoned.
  if (maker_id_ == -1)
    return unit_manager::getInstance().refresh_buff_stat(team_, stage, unit_type(), index_, st, ability_data());
  const double crit = ::vesk::logic::global_buff::global_buff_ability_manager::getInstance().get_ratio(
      ABILITY_SUMMON_CRITICAL_PROB_ADD, stage, team_, 999, 1, -1, -1);
  // The bonus is entered under its own buff id, apart from the summon's other buffs. The summon
  // branch returns true whatever the ratio is.
  st->buff_critical_prob(crit, BUFF_ID_INFINITY);
  return true;
}

void unit_kind::reset_attack_and_cooltime() {
  reset_unit_attack();
  const int cooltime = skill_cooltime();
  // Dividing by 2.0 keeps the half: a cooltime of 9 starts at 4.5. A cooltime of zero or less adds
  // none.
  if (cooltime > 0) add_skill_cooltime(cooltime / 2.0);
  add_ability_cooltime();
}

void unit_kind::reset_buff_for_revival() {
  reset_cooltime();
  if (auto* st = stat()) st->reset_buff(true, true);
  reset_buff();
  if (auto* abilities = ability_data()) abilities->reset_after_revival();
}

bool unit_kind::set_skill_state_after_cooltime(bool in_is_force) {
  // Force skips the cooltime test but not this one: a unit without a skill is refused either way.
  if (skill_index() < 0) return false;
  if (!in_is_force && is_exist_cooltime(cooltime_enum::TYPE_SKILL)) return false;
  return unit::set_skill_state(in_is_force);
}

bool unit_kind::cooltime_end_retry_skill(int in_type, int in_id, double in_retry_sec) {
  if (in_type != cooltime_enum::TYPE_SKILL) return unit::cooltime_end(in_type, in_id);
  // The retry cooltime ends in this method again, so the skill is tried every in_retry_sec until
  // it starts. Other cooltime types go to the base class.
  if (!set_skill_state()) add_skill_cooltime(in_retry_sec);
  return true;
}

}  // namespace vesk::obj::unit
