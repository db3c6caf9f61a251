/*
 * Holds a unit's working parts and is the single place through which they are reached: the state
 * machine, abilities, attack, data record, cooltimes and stats. init builds them and clear tears
 * them down; outside that span the methods answer with fallback values instead of failing. State
 * requests pass the guards of change_state before they reach the state helper. Cooltime events are
 * passed on as the brain's own events. Hp lives in the data record, and being dead is read from
 * it, not from the current state.
 */
#include "obj/unit/state/brain_abstract.h"

#include "common_lib/state/state_helper.h"
#include "logic/ability/ability_container.h"
#include "logic/ability/ability_stat_data.h"
#include "obj/unit/attack/unit_attack_abstract.h"
#include "obj/unit/cooltime/cooltime.h"
#include "obj/unit/data/unit_data.h"
#include "obj/unit/stat/unit_stat.h"
#include "obj/unit/state/state_attack.h"
#include "obj/unit/state/state_dazzle.h"
#include "obj/unit/state/state_dead.h"
#include "obj/unit/state/state_dead_ani.h"
#include "obj/unit/state/state_defence.h"
#include "obj/unit/state/state_flat.h"
#include "obj/unit/state/state_flat_move.h"
#include "obj/unit/state/state_hurt.h"
#include "obj/unit/state/state_idle.h"
#include "obj/unit/state/state_idle_cooltime.h"
#include "obj/unit/state/state_move.h"
#include "obj/unit/state/state_stun.h"
#include "obj/unit/state/state_tornado_attack.h"
#include "obj/unit/state/state_unique_ability.h"
#include "obj/unit/state/state_use_skill.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_enum.h"
#include "obj/unit/util/skill_rules.h"
#include "obj/unit/util/util_attack.h"
#include "platform/core/clock.h"

namespace vesk::obj::unit::state {

namespace {
constexpr int TYPE_TELEPORT = 184;
}

// Only stores the arguments. The parts appear in init, so is_dead is true and current_state_type
// is -1 until it has run.
brain_abstract::brain_abstract(unit* in_owner, std::string in_name, int in_name_sub_type, int in_team)
    : owner_(in_owner), name_(std::move(in_name)), name_sub_type_(in_name_sub_type), team_(in_team) {}

// Harmless after an explicit clear, since each part is tested or already empty.
brain_abstract::~brain_abstract() { clear(); }

void brain_abstract::init() {
  // The state helper marks an initialised brain: a second init changes nothing, while an init
  // after clear builds everything afresh.
  if (state_helper_) return;
  state_helper_ = std::make_unique<common_lib::state::state_helper>(owner_);
  // Slots for which make_state returns null stay unregistered in the helper.
  for (int slot = 0; slot < unit_enum::STATE_END; ++slot) {
    if (auto s = make_state(slot, team_)) state_helper_->add_state(slot, std::move(s));
  }
  ability_data_ = std::make_unique<util::ability_container>();
  unit_attack_ = make_unit_attack();
  data_ = std::make_unique<data::unit_data>(name_, name_sub_type_);
  // Shared rather than unique, so that the update methods can hold the set while a timer's end
  // clears this brain.
  cooltime_ = std::make_shared<obj::unit::cooltime::cooltime>();
  // The same payload object goes on, and only when it is present.
  cooltime_end_listener_ = platform::listen(*cooltime_, obj::unit::cooltime::cooltime::EVENT_COOLTIME_END,
                                            [this](const platform::common_event& in_e) {
                                              if (in_e.object_.has_value())
                                                dispatch_event_with(EVENT_COOLTIME_END, in_e.object_);
                                            });
  // Both listeners capture this, so they must not outlive the brain; clear drops them.
  cooltime_tick_listener_ = platform::listen(*cooltime_, obj::unit::cooltime::cooltime::EVENT_COOLTIME_1SEC_PASSED,
                                             [this](const platform::common_event& in_e) {
                                               if (in_e.object_.has_value())
                                                 dispatch_event_with(EVENT_COOLTIME_1SEC_PASSED, in_e.object_);
                                             });
  stat_ = std::make_unique<stat::unit_stat>();
}

// Each call creates a new state object, so states are not shared between brains. The team has no
// influence here.
std::shared_ptr<common_lib::state::state> brain_abstract::make_state(int in_type, int /*in_team*/) {
  switch (in_type) {
    case unit_enum::STATE_ATTACK:
      return std::make_shared<state_attack>();
    case unit_enum::STATE_DEAD:
      return std::make_shared<state_dead>();
    case unit_enum::STATE_DEAD_ANI:
      return std::make_shared<state_dead_ani>();
    case unit_enum::STATE_IDLE:
      return std::make_shared<state_idle>();
    case unit_enum::STATE_IDLE_COOLTIME:
      return std::make_shared<state_idle_cooltime>();
    case unit_enum::STATE_MOVE:
      return std::make_shared<state_move>();
    case unit_enum::STATE_USE_SKILL:
      return std::make_shared<state_use_skill>();
    case unit_enum::STATE_STUN:
      return std::make_shared<state_stun>();
    case unit_enum::STATE_DAZZLE:
      return std::make_shared<state_dazzle>();
    case unit_enum::STATE_HURT:
      return std::make_shared<state_hurt>();
    case unit_enum::STATE_FLAT:
      return std::make_shared<state_flat>();
    case unit_enum::STATE_FLAT_MOVE:
      return std::make_shared<state_flat_move>();
    case unit_enum::STATE_DEFENCE:
      return std::make_shared<state_defence>();
    case unit_enum::STATE_UNIQUE_ABILITY:
      return std::make_shared<state_unique_ability>();
    case unit_enum::STATE_TORNADO_ATTACK:
      return std::make_shared<state_tornado_attack>();
    default:
      return nullptr;  // appear, hand ready and sleep belong to big-boss brains
  }
}

std::shared_ptr<attack::unit_attack_abstract> brain_abstract::make_unit_attack() {
  return ::vesk::obj::unit::util::util_attack::getInstance().make_unit_attack(owner_);
}

// --- state machine --------------------------------------------------------------------

bool brain_abstract::change_state(int in_type, const void* in_check_current_state) {
  if (in_type < 0 || !state_helper_) return false;
  if (state_helper_->current_type() == unit_enum::STATE_DEAD_ANI) {
    // A dying unit only goes on to dead; one whose hp came back above 0 (a revival
    // during the death animation) walks on instead of staying stuck in the death.
    const bool revived_to_move = in_type == unit_enum::STATE_MOVE && !is_dead();
    if (in_type != unit_enum::STATE_DEAD && !revived_to_move) return false;
  }
  // Optional identity test: a caller that passes the state it believes is current is refused if
  // the machine has moved on since. Null skips the test.
  if (in_check_current_state && in_check_current_state != state_helper_->current_state().get()) return false;
  return state_helper_->change_state(in_type);
}

std::shared_ptr<common_lib::state::state> brain_abstract::get_state(int in_type) const {
  return state_helper_ ? state_helper_->get_state(in_type) : nullptr;
}

bool brain_abstract::update_state_machine(double in_elapsed) {
  if (!state_helper_) return false;
  return state_helper_->update(in_elapsed);
}

bool brain_abstract::update(double in_elapsed, bool in_need_update_cooltime) {
  if (!data_) return false;
  // Set before the states run, so a cooltime update made from within this tick already sees the
  // new flag. This method does not advance the cooltimes itself; update_cooltime and
  // update_cooltime_buff do.
  data_->set_need_update_cooltime(in_need_update_cooltime);
  update_state_machine(in_elapsed);
  return true;
}

std::shared_ptr<common_lib::state::state> brain_abstract::current_state() const {
  return state_helper_ ? state_helper_->current_state() : nullptr;
}

int brain_abstract::current_state_type() const { return state_helper_ ? state_helper_->current_type() : -1; }

// The labels are raw state numbers, so renumbering the states in unit_enum means changing them
// here too. A state not listed, including one added later, counts as able to act; -1 is the answer
// without a state machine.
bool brain_abstract::is_action_enable_state() const {
  switch (current_state_type()) {
    case -1:
    case 1:
    case 2:
    case 7:
    case 8:
    case 9:
    case 10:
      return false;
    default:
      return true;
  }
}

bool brain_abstract::set_skill_state(unit* in_unit, int in_skill_index) {
  if (!in_unit || in_unit->is_dead()) return false;
  // Skills accepted by is_active_but_passive skip both the action-state test and the active-skill
  // test. All skills must still pass is_enable_use, and change_state can still refuse, for
  // instance during the death animation.
  if (!util::skill_rules::is_active_but_passive(in_skill_index, true)) {
    if (!is_action_enable_state() || !util::skill_rules::is_active_skill(in_skill_index)) return false;
  }
  // The checks read in_unit, but the state change below acts on this brain's own machine, so the
  // two should belong together.
  if (!util::skill_rules::is_enable_use(in_unit, in_skill_index)) return false;
  return change_state(unit_enum::STATE_USE_SKILL);
}

// --- cooltimes ---------------------------------------------------------------------------

int brain_abstract::add_cooltime(int in_type, double in_duration, bool in_is_buff_type, bool in_is_unique,
                                 bool in_use_dispatch_1sec_passed, bool in_is_reset_force) {
  // Callers in this class treat any result of 0 or more as success, so -1 is the refusal.
  if (!cooltime_) return -1;
  return cooltime_->add_item(in_type, in_duration, in_is_buff_type, in_is_unique, in_use_dispatch_1sec_passed,
                             in_is_reset_force);
}

bool brain_abstract::is_exist_cooltime(int in_type) const { return cooltime_ && cooltime_->is_exist(in_type); }
bool brain_abstract::remove_cooltime(int in_type) { return cooltime_ && cooltime_->remove_item(in_type); }
bool brain_abstract::reset_cooltime() { return cooltime_ && cooltime_->reset(); }
bool brain_abstract::reset_buff_cooltime() { return cooltime_ && cooltime_->reset_buff_cooltime(); }

bool brain_abstract::update_cooltime(double in_elapsed, int in_type) {
  // With the flag off the timers stand still and keep their remaining time; nothing is caught up
  // here later.
  if (!cooltime_ || !data_ || !data_->need_update_cooltime()) return false;
  // The set may be released by a timer's end (the unit dies and is cleared): keep it.
  auto keep = cooltime_;
  return keep->update(in_elapsed, in_type);
}

bool brain_abstract::update_cooltime_buff(double in_elapsed) {
  if (!cooltime_ || !data_ || !data_->need_update_cooltime()) return false;
  // Held for the same reason as in update_cooltime: a buff's end may clear the brain during the
  // call.
  auto keep = cooltime_;
  return keep->update_buff_type(in_elapsed);
}

double brain_abstract::get_remain_cooltime(int in_type) const {
  return cooltime_ ? cooltime_->remain_time(in_type) : -1;
}

// Reads timer type 1. Without a cooltime set the answer is 0, not the -1 of get_remain_cooltime.
double brain_abstract::skill_remain_cooltime() const { return cooltime_ ? cooltime_->remain_time(1) : 0; }

bool brain_abstract::add_attack_cooltime() {
  if (!stat_ || is_dead()) return false;
  // The attack speed stat is used directly as the duration, so a larger value means a longer wait.
  // Type 0 is the attack timer, and the last flag asks for a forced reset, which ability cooltimes
  // do not.
  return add_cooltime(0, stat_->attack_speed(), false, true, false, true) >= 0;
}

bool brain_abstract::check_add_ability_cooltime(const util::ability_stat_data* in_ability) {
  // An ability whose cooltime is below 1 gets no timer, and neither does one without a cooltime
  // type.
  if (!cooltime_ || !in_ability || in_ability->cooltime() < 1) return false;
  const int type = util::skill_rules::get_cooltime_type_of_ability(in_ability->index());
  if (type < 0) return false;
  return add_cooltime(type, in_ability->cooltime(), false, true, false, false) >= 0;
}

// --- hp and record ----------------------------------------------------------------------------

bool brain_abstract::reset_hp() { return data_ && data_->reset_hp(); }

// Amounts below 1 are refused, and the sum is capped: 90 + 30 with a maximum of 100 gives 100.
// There is no test for death, so healing can lift hp above 0 again, which is what change_state
// accepts as a revival.
bool brain_abstract::add_hp(double in_value) {
  if (!data_ || in_value < 1) return false;
  data_->set_hp(std::min(data_->hp() + in_value, data_->max_hp()));
  return true;
}

// No floor is applied here: 10 - 30 passes -20 to set_hp. is_dead tests for 0 or less, so it does
// not depend on an exact 0.
bool brain_abstract::sub_hp(double in_value) {
  if (!data_ || in_value < 1) return false;
  data_->set_hp(data_->hp() - in_value);
  return true;
}

// Only empties the hp; moving to a death state is a separate change_state call.
bool brain_abstract::dead() {
  if (!data_) return false;
  data_->set_hp(0);
  return true;
}

double brain_abstract::hp() const { return data_ ? data_->hp() : 0; }
double brain_abstract::max_hp() const { return data_ ? data_->max_hp() : 0; }
// A brain without a data record counts as dead, which makes guards such as add_attack_cooltime
// refuse before init and after clear.
bool brain_abstract::is_dead() const { return !data_ || data_->hp() <= 0; }
bool brain_abstract::is_max_hp() const { return data_ && data_->is_max_hp(); }

bool brain_abstract::set_rect(double in_width, double in_height) {
  if (!data_) return false;
  data_->set_offset_width(in_width);
  data_->set_offset_height(in_height);
  return true;
}

bool brain_abstract::reset_target() { return data_ && data_->reset_target(); }

// False also means the target was already this one, so true marks a real change.
bool brain_abstract::set_target_id(int in_id) {
  if (!data_ || data_->target_id() == in_id) return false;
  data_->set_target_id(in_id);
  return true;
}

// Copies the ability check into the data record at this moment; later ability changes show there
// only after another call.
bool brain_abstract::check_has_teleport() {
  if (!data_ || !ability_data_) return false;
  data_->set_has_teleport(ability_data_->has_ability(TYPE_TELEPORT));
  return true;
}

bool brain_abstract::add_deal(double in_value) {
  if (!data_ || in_value < 1) return false;
  data_->set_total_deal(data_->total_deal() + in_value);
  return true;
}

// Without their source object, these getters give 0 for amounts and positions, an empty name, and
// -1 for skill values and the name sub type.
double brain_abstract::total_deal() const { return data_ ? data_->total_deal() : 0; }
std::string brain_abstract::name() const { return data_ ? data_->name() : ""; }
int brain_abstract::name_sub_type() const { return data_ ? data_->name_sub_type() : -1; }
double brain_abstract::home_x() const { return data_ ? data_->home_x() : 0; }
double brain_abstract::home_y() const { return data_ ? data_->home_y() : 0; }
double brain_abstract::move_vel() const { return stat_ ? stat_->move_speed() : 0; }
int brain_abstract::skill_index() const { return data_ ? data_->skill_index() : -1; }
double brain_abstract::skill_ratio() const { return data_ ? data_->skill_ratio() : -1; }
double brain_abstract::skill_prob() const { return data_ ? data_->skill_probability() : -1; }
double brain_abstract::skill_duration() const { return data_ ? data_->skill_duration() : -1; }
int brain_abstract::skill_target_type() const { return data_ ? data_->skill_target_type() : -1; }

// Rolls anew on each call, so a caller should keep the answer for the whole hit instead of asking
// twice.
bool brain_abstract::is_critical() const { return stat_ && platform::random() <= stat_->critical_prob(); }

// The state machine goes first because the exit it triggers may still read the data, stats,
// cooltimes or abilities, which are released only afterwards.
bool brain_abstract::clear() {
  if (state_helper_) {
    // Disposing runs the current state's exit once more; the machine stays reachable
    // (answering nothing) while it does.
    state_helper_->dispose();
    state_helper_.reset();
  }
  unit_attack_.reset();
  data_.reset();
  if (cooltime_) {
    // Dropped before the dispose, so no event raised during it is passed on by a half-cleared
    // brain.
    cooltime_end_listener_.reset();
    cooltime_tick_listener_.reset();
    // Disposed explicitly because resetting the pointer alone would not end a set that a running
    // update still holds.
    cooltime_->dispose();
    cooltime_.reset();
  }
  stat_.reset();
  if (ability_data_) {
    ability_data_->dispose();
    ability_data_.reset();
  }
  return true;
}

}  // namespace vesk::obj::unit::state
