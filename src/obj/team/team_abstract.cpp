/*
 * Two vectors carry the side: unit_items_all_, which update walks, and unit_items_alive_, which
 * the counts and target resets use. Registry notices arrive in on_unit_add and on_unit_remove, and
 * a removal without dispose shortens only the living one. Each update runs the units, then the
 * edge scan, then the cooltime set, whose end event comes back through end_cooltime. A kind's init
 * has to run before the cooltimes and the dead stack work; once dispose has dropped the helpers,
 * the calls that need them answer false, null or -1.
 */
#include "obj/team/team_abstract.h"

#include <algorithm>

#include "common_lib/event/common_event.h"
#include "common_lib/popup/popup_enums.h"
#include "conf.h"
#include "logic/ability/ability_stat_data.h"
#include "logic/battle/battle_manager.h"
#include "logic/converter/ability/converter_cooltime_ability_manager.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"
#include "obj/team/data/team_unit_dist_data.h"
#include "obj/team/data/unit_index_lv_data.h"
#include "obj/team/util/util_dead_index.h"
#include "obj/team/util/util_reserve_data.h"
#include "obj/team/util/util_team_abstract.h"
#include "obj/unit/cooltime/cooltime.h"
#include "obj/unit/cooltime/cooltime_enum.h"
#include "obj/unit/data/unit_reserve_data.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_enum.h"
#include "obj/unit/unit_list.h"
#include "platform/core/trace.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk::obj::team {

namespace {
using logic::battle::battle_manager;
using unit::unit_enum;
using unit::cooltime::cooltime_enum;

constexpr double LIVE_UNIT_VEC_REFRESH_SEC = 10;
constexpr double EXIT_INGAME_DELAY_MS = 10;

// The all-units walk shared with the unit list: skips empty slots, moves units down
// over the gaps, and keeps units pushed during the walk behind the walked part.
template <class Fn>
bool walk_closing_gaps(std::vector<team_abstract::unit_ptr>& in_vec, Fn in_fn) {
  if (in_vec.empty()) return false;
  // n is fixed before the walk, so units pushed by a callback wait for the next one. Example: [A,
  // null, B] with C pushed meanwhile has n = 3; B moves to slot 1, leaving [A, B, null, C] with w
  // = 2, then C moves to slot 2 and the vector is cut to [A, B, C].
  const std::size_t n = in_vec.size();
  std::size_t w = 0;
  // The second test ends the loop when a callback has shortened the vector, for example through
  // reset_unit_items.
  for (std::size_t i = 0; i < n && i < in_vec.size(); ++i) {
    // A copy, not a reference: the callback may push and reallocate the vector or empty this slot,
    // and the unit has to live until the callback returns.
    auto u = in_vec[i];
    if (!u) continue;
    if (w != i) {
      in_vec[w] = u;
      in_vec[i] = nullptr;
    }
    ++w;
    in_fn(u);
  }
  if (w != n) {
    // Move the units pushed during the walk down behind the kept ones, in order.
    std::size_t end = in_vec.size();
    // Here w is below n and j starts at n, so a write never overtakes a unit still to be read.
    for (std::size_t j = n; j < end; ++j) in_vec[w++] = in_vec[j];
    in_vec.resize(w);
    // Drops slots emptied by callbacks during the walk, and the nulls that resize adds when the
    // vector was cleared meanwhile. When w equals n this is not reached, and such a gap waits for
    // the next walk.
    std::erase(in_vec, nullptr);
  }
  return true;
}
}  // namespace

team_abstract::team_abstract(int in_team_index, std::string in_tag)
    : team_index_(in_team_index), tag_(std::move(in_tag)) {}

// In a destructor the virtual call reaches this class's dispose, not a kind's override, so a kind
// has to release its own members itself. Running it a second time does no harm, as each helper is
// tested and then reset.
team_abstract::~team_abstract() { dispose(); }

void team_abstract::init(const std::shared_ptr<platform::display_object_container>&,
                         const std::shared_ptr<platform::display_object_container>&) {
  unit_items_alive_.clear();
  unit_items_all_.clear();
  cooltime_ = std::make_shared<unit::cooltime::cooltime>();
  util_dead_index_ = std::make_unique<util::util_dead_index>();
  // The callbacks capture this, so their handles are kept in listeners_ and must not outlast the
  // side.
  listeners_.push_back(platform::listen(*cooltime_, unit::cooltime::cooltime::EVENT_COOLTIME_END,
                                        [this](const platform::common_event& in_event) {
                                          if (const auto* d = in_event.get<unit::cooltime::cooltime::event_data>()) {
                                            end_cooltime(d->type, d->id);
                                          }
                                        }));
  // Keeps a repeated init from registering for the registry's notices twice; dispose clears the
  // flag so that a later init listens again.
  if (!did_add_event_) {
    auto& hub = logic::game::game_manager::getInstance();
    listeners_.push_back(
        hub.listen(battle_manager::UNIT_ADD, [this](const unit_ptr& in_unit) { on_unit_add(in_unit); }));
    listeners_.push_back(hub.listen(battle_manager::UNIT_REMOVE, [this](const battle_manager::unit_remove_data& in_d) {
      on_unit_remove(in_d.unit, in_d.is_dispose);
    }));
    did_add_event_ = true;
  }
}

// Only a side that calls this has a reserve list; on the others the reserve methods answer false
// or null.
void team_abstract::init_util_reserve_data() { util_reserve_data_ = std::make_unique<util::util_reserve_data>(); }

// Big-boss parts count as foreign even on their own side, so they enter neither vector and are not
// updated from here.
bool team_abstract::is_foreign(const unit::unit* in_unit) const {
  return !in_unit || in_unit->unit_type() == unit_enum::UNIT_TYPE_MONSTER_BIG_OBJ || in_unit->team() != team_index_;
}

// Each vector is checked for duplicates by itself: a unit removed without dispose is still in
// unit_items_all_, and announcing it again puts it back only among the living.
void team_abstract::on_unit_add(const unit_ptr& u) {
  if (is_foreign(u.get())) return;
  if (std::find(unit_items_alive_.begin(), unit_items_alive_.end(), u) == unit_items_alive_.end()) {
    unit_items_alive_.push_back(u);
  }
  if (std::find(unit_items_all_.begin(), unit_items_all_.end(), u) == unit_items_all_.end())
    unit_items_all_.push_back(u);
  // More entries than the kind's own count means the bookkeeping has gone wrong: a debug run
  // throws, otherwise the battle is left and a popup shown. The base count is 0, so a kind that
  // does not override it would trip on its first unit.
  if (static_cast<int>(unit_items_alive_.size()) > unit_count_for_log()) {
    const std::string line = "unit add : " + u->name() +
                             ", alive vec size : " + std::to_string(unit_items_alive_.size()) +
                             ", all vec size : " + std::to_string(unit_items_all_.size());
    platform::trace(tag_, line);
    if (conf::is_debug()) throw std::logic_error("onUnitAdd error! count is different");
    logic::game::game_etc_manager::getInstance().exit_ingame(EXIT_INGAME_DELAY_MS);
    ui::popup::gpu::popup_manager::getInstance().show(common_lib::popup::popup_enums::POPUP_EXIT_FORCE);
  }
}

// Without dispose the unit stays in unit_items_all_ and goes on being updated, as a dead unit may
// still have to play out.
void team_abstract::on_unit_remove(const unit_ptr& in_unit, bool in_is_dispose) {
  if (is_foreign(in_unit.get())) return;
  auto it = std::find(unit_items_alive_.begin(), unit_items_alive_.end(), in_unit);
  if (it != unit_items_alive_.end()) unit_items_alive_.erase(it);
  if (in_is_dispose) {
    // Only emptied: the update walk closes the gap without skipping anyone.
    for (auto& slot : unit_items_all_) {
      if (slot == in_unit) slot = nullptr;
    }
  }
  if (conf::is_debug()) {
    platform::trace(tag_, "unit remove : " + in_unit->name() +
                              ", alive vec size : " + std::to_string(unit_items_alive_.size()) +
                              ", all vec size : " + std::to_string(unit_items_all_.size()));
  }
}

bool team_abstract::update(double in_elapsed, bool in_need_update_cooltime) {
  const bool walked = walk_closing_gaps(unit_items_all_, [&](const unit_ptr& u) {
    // A hidden unit is skipped, except the hero, who is updated even while invisible.
    if (u->did_init() && (u->visible() || u->unit_type() == unit_enum::UNIT_TYPE_HERO)) {
      u->update(in_elapsed, in_need_update_cooltime);
    }
  });
  // The scan is fed the game manager's elapsed time rather than in_elapsed, so its interval does
  // not depend on the step given to the units. With an empty vector it is left out.
  if (walked) find_min_dist_unit(logic::game::game_manager::getInstance().elapsed_time());
  // Last, because an ending cooltime may revive units or compact the living vector, and by now the
  // walk is over.
  if (in_need_update_cooltime && cooltime_) cooltime_->update(in_elapsed);
  return true;
}

bool team_abstract::is_enable_add_dead_index(int in_unit_type, int) {
  return in_unit_type != unit_enum::UNIT_TYPE_GAME_OBJ && in_unit_type != unit_enum::UNIT_TYPE_MONSTER_BIG &&
         in_unit_type != unit_enum::UNIT_TYPE_MONSTER_BIG_OBJ;
}

// Listeners go first, so that no notice finds the side half taken down. util_team_ is a plain
// pointer that is not owned here, so it is only cleared.
void team_abstract::dispose() {
  listeners_.clear();
  did_add_event_ = false;
  util_team_ = nullptr;
  dist_data_.reset();
  unit_items_alive_.clear();
  unit_items_all_.clear();
  if (util_dead_index_) util_dead_index_->dispose();
  util_dead_index_.reset();
  if (util_reserve_data_) util_reserve_data_->dispose();
  util_reserve_data_.reset();
  if (cooltime_) cooltime_->dispose();
  cooltime_.reset();
  total_time_for_find_min_ = 0;
  team_index_ = -1;
  tag_.clear();
}

// Drops only this side's references; the units are neither hidden nor disposed here.
bool team_abstract::reset_unit_items() {
  unit_items_alive_.clear();
  unit_items_all_.clear();
  return true;
}

bool team_abstract::reset_before_start() {
  reset_dead_index();
  reset_unit_items();
  reset_reserve_data();
  if (cooltime_) cooltime_->reset();
  // Has to follow the reset above, so that the refresh timer starts anew with the battle; from
  // then on end_cooltime renews it.
  add_cooltime(cooltime_enum::TYPE_LIVE_UNIT_VEC_REFRESH, LIVE_UNIT_VEC_REFRESH_SEC, false, true);
  // Without scan data the next find_min_dist_unit scans at once instead of waiting out the
  // interval.
  dist_data_.reset();
  return true;
}

// Answers -1 without a cooltime set; check_add_ability_cooltime takes a result of 0 or more as
// success.
int team_abstract::add_cooltime(int in_type, double in_duration, bool in_is_buff_type, bool in_is_unique) {
  if (!cooltime_) return -1;
  return cooltime_->add_item(in_type, in_duration, in_is_buff_type, in_is_unique, false, true);
}

bool team_abstract::remove_cooltime(int in_type) { return cooltime_ && cooltime_->remove_item(in_type); }

bool team_abstract::reset_cooltime() { return cooltime_ && cooltime_->reset(); }

bool team_abstract::update_cooltime(double in_elapsed, int in_type) {
  return cooltime_ && cooltime_->update(in_elapsed, in_type);
}

bool team_abstract::check_add_ability_cooltime(const logic::ability::ability_stat_data* in_ability) {
  if (!cooltime_ || !in_ability || in_ability->cooltime() < 1) return false;
  const int type = logic::converter::ability::converter_cooltime_ability_manager::getInstance().get_cooltime_type(
      in_ability->index());
  // A negative type means that the ability has no side cooltime, so nothing is started.
  if (type < 0) return false;
  return add_cooltime(type, in_ability->cooltime(), false, true) >= 0;
}

// Runs from the cooltime set's end event. The refresh timer lasts one round, so it is added again
// here; without that the living vector would be compacted only once.
bool team_abstract::end_cooltime(int in_type, int) {
  if (in_type == cooltime_enum::TYPE_ABILITY_REVIVAL_MOMO) return revival_momo();
  if (in_type == cooltime_enum::TYPE_LIVE_UNIT_VEC_REFRESH) {
    refresh_live_unit_vec();
    add_cooltime(cooltime_enum::TYPE_LIVE_UNIT_VEC_REFRESH, LIVE_UNIT_VEC_REFRESH_SEC, false, true);
    return true;
  }
  return false;
}

// A dead unit can stay in the living vector until its removal notice or this pass, which is why
// the counts below test is_dead as well. unit_items_all_ is left alone.
void team_abstract::refresh_live_unit_vec() {
  std::erase_if(unit_items_alive_, [](const unit_ptr& u) { return !u || u->is_dead(); });
}

bool team_abstract::find_min_dist_unit(double in_elapsed) {
  if (!util_team_) return false;
  // The first scan is immediate, later ones wait for the interval. Steps of 0.4 s add up to 0.4,
  // 0.8 and 1.2, so the third scans; the sum then restarts at 0 and the extra 0.2 is dropped.
  if (dist_data_) {
    total_time_for_find_min_ += in_elapsed;
    if (total_time_for_find_min_ < FIND_MIN_INTERVAL_SEC) return false;
    total_time_for_find_min_ = 0;
  }
  dist_data_ = util_team_->find_dist_unit();
  return true;
}

// Taken from the last scan, so between scans the answer may lag behind the units' real positions.
team_abstract::unit_ptr team_abstract::unit_left() const { return dist_data_ ? dist_data_->unit_left() : nullptr; }

team_abstract::unit_ptr team_abstract::unit_right() const { return dist_data_ ? dist_data_->unit_right() : nullptr; }

// Covers dead units that are still kept, too. The null test is needed because emptied slots stay
// until the next update walk.
bool team_abstract::hide_all() {
  for (const auto& u : unit_items_all_) {
    if (u) u->hide();
  }
  return true;
}

bool team_abstract::set_dir(int in_dir) {
  for (const auto& u : unit_items_all_) {
    if (u) u->set_dir(in_dir);
  }
  return true;
}

bool team_abstract::reset_target() {
  for (const auto& u : unit_items_alive_) {
    if (u) u->reset_target();
  }
  return true;
}

bool team_abstract::add_dead_index(int in_unit_type, int in_unit_index, int in_lv) {
  // The hook decides first, so each kind of side can choose which deaths may be revived.
  if (!util_dead_index_ || !is_enable_add_dead_index(in_unit_type, in_unit_index)) return false;
  return util_dead_index_->add(std::make_shared<data::unit_index_lv_data>(in_unit_type, in_unit_index, in_lv));
}

bool team_abstract::reset_dead_index() { return util_dead_index_ && util_dead_index_->reset(); }

bool team_abstract::remove_dead_index(int in_unit_type, int in_unit_index) {
  return util_dead_index_ && util_dead_index_->remove(in_unit_type, in_unit_index);
}

std::shared_ptr<data::unit_index_lv_data> team_abstract::pop_dead_index() {
  return util_dead_index_ ? util_dead_index_->pop() : nullptr;
}

std::shared_ptr<data::unit_index_lv_data> team_abstract::get_last_dead_index() const {
  return util_dead_index_ ? util_dead_index_->get_last_dead_index() : nullptr;
}

bool team_abstract::has_dead_unit() const { return util_dead_index_ && util_dead_index_->count() > 0; }

bool team_abstract::is_hero_dead() const { return util_dead_index_ && util_dead_index_->is_hero_dead(); }

bool team_abstract::add_reserve_item(int in_unit_type, int in_unit_index, int in_lv, int in_reinforcement_lv,
                                     int in_transcedence_lv, int in_star, std::any in_additional_info) {
  if (!util_reserve_data_) return false;
  return util_reserve_data_->add(in_unit_type, in_unit_index, in_lv, in_reinforcement_lv, in_transcedence_lv, in_star,
                                 std::move(in_additional_info));
}

bool team_abstract::loaded_reserve_item(int in_unit_type, int in_unit_index) {
  if (!util_reserve_data_) return false;
  // An unknown or already loaded record stops here, so a repeated load cannot trigger the
  // completion step again.
  if (!util_reserve_data_->remove(in_unit_type, in_unit_index)) return false;
  // Checked after the removal, so that the last record to load is the one that completes the list
  // and calls the kind's reset_unit_list.
  if (util_reserve_data_->check_complete_load(team_index_)) reset_unit_list();
  return true;
}

bool team_abstract::make_reserved_item() {
  if (!util_reserve_data_ || util_reserve_data_->items().empty()) return false;
  return util_reserve_data_->make(this);
}

bool team_abstract::reset_reserve_data() {
  if (!util_reserve_data_) return false;
  util_reserve_data_->reset();
  return true;
}

// Points at the reserve list's own vector, not a copy: it follows later changes and must not be
// used after dispose.
const std::vector<std::shared_ptr<unit::data::unit_reserve_data>>* team_abstract::unit_reserved_items() const {
  return util_reserve_data_ ? &util_reserve_data_->items() : nullptr;
}

// Example: with a living monster, a dead pet and a living field object in the vector, (false,
// false) gives 1, (true, false) gives 2 and (true, true) gives 3.
int team_abstract::get_alive_unit_count(bool in_include_dying, bool in_include_game_obj) const {
  int count = 0;
  for (const auto& u : unit_items_alive_) {
    if (!u || (!in_include_game_obj && u->unit_type() == unit_enum::UNIT_TYPE_GAME_OBJ)) continue;
    if (in_include_dying || !u->is_dead()) ++count;
  }
  return count;
}

// Uses the same filters as the count and answers the first match, in the order the units joined.
team_abstract::unit_ptr team_abstract::get_alive_unit(bool in_include_dying, bool in_include_game_obj) const {
  for (const auto& u : unit_items_alive_) {
    if (!u || (!in_include_game_obj && u->unit_type() == unit_enum::UNIT_TYPE_GAME_OBJ)) continue;
    if (in_include_dying || !u->is_dead()) return u;
  }
  return nullptr;
}

bool team_abstract::remove_unit_in_list_internal(unit::unit_list* in_list, const unit_ptr& in_unit) {
  return in_list && in_list->remove_item(in_unit);
}

// Takes the unit out of the dead stack and both vectors without a removal notice, so this side no
// longer updates it or counts it. The kind's unit lists are not touched here.
bool team_abstract::remove_unit_for_revival_opponent(const unit_ptr& in_unit) {
  if (!in_unit) return false;
  remove_dead_index(in_unit->unit_type(), in_unit->index());
  std::erase(unit_items_alive_, in_unit);
  // Emptied rather than cut: this may run inside the update walk.
  for (auto& slot : unit_items_all_) {
    if (slot == in_unit) slot = nullptr;
  }
  return true;
}

}  // namespace vesk::obj::team
