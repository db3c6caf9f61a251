/*
 * Keeps the state of one owned copy through its life: rolled by roll_all or read by load, written
 * by save, and repaired by the check_exception methods. Both ways of filling the stats end in
 * sort_stat_vec, so the list is ordered by id and not by main stat first. Random values come from
 * util_make_random_info and reinforced values from stat_obj_manager, while the limits for the
 * repairs come from the kind's stat_obj_data. The lists are optional, and none is kept apart from
 * empty.
 */
#include "contents/equipment/logic/stat_obj/stat_obj_info.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "common_lib/save_data/record_reader.h"
#include "conf.h"
#include "contents/equipment/logic/equipment_enum.h"
#include "contents/equipment/logic/stat_obj/stat_obj_data.h"
#include "contents/equipment/logic/stat_obj/stat_obj_manager.h"
#include "contents/equipment/logic/stat_obj/util/util_make_random_info.h"
#include "contents/equipment/logic/util/util_index_key.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/popup_service.h"
#include "logic/services/tutorial_service.h"

namespace vesk::contents::equipment::logic::stat_obj {

using common_lib::save_data::record_reader;
using obj::unit::stat::stat_data;
using vesk::logic::ability::ability_stat_data;

namespace {
// Writes a list as an object keyed by position, so two entries become {"0": ..., "1": ...}; load
// expects such index keys back. An empty list gives {}, not null.
nlohmann::json list_object(const auto& in_list) {
  nlohmann::json out = nlohmann::json::object();
  for (std::size_t i = 0; i < in_list.size(); ++i) out[std::to_string(i)] = in_list[i].save();
  return out;
}

// Pulls a value to the nearer bound: 12 in a range of 3 to 10 becomes 10. io_changed is set but
// never cleared, so one flag can gather the result of many calls.
template <class T>
void clamp_into(T& io_value, double in_min, double in_max, bool& io_changed) {
  if (io_value < in_min) {
    io_value = in_min;
    io_changed = true;
  } else if (io_value > in_max) {
    io_value = in_max;
    io_changed = true;
  }
}
}  // namespace

stat_obj_info::stat_obj_info(int32_t in_inventory_index, int32_t in_obj_index)
    : inventory_index_(in_inventory_index), obj_index_(in_obj_index) {}

nlohmann::json stat_obj_info::save() const {
  // The stored level is written, not the result of reinforcement_lv(), so the balancing-test
  // switch cannot put a 0 into the save. A list that is none is written as null.
  return nlohmann::json{{"in_i", inventory_index_},
                        {"e_i", obj_index_},
                        {"l", reinforcement_lv_},
                        {"i_l", is_lock_},
                        {"s", stat_vec_ ? list_object(*stat_vec_) : nlohmann::json()},
                        {"a", ability_vec_ ? list_object(*ability_vec_) : nlohmann::json()}};
}

bool stat_obj_info::load(const nlohmann::json* in_record) {
  if (!in_record || !in_record->is_object()) return false;
  record_reader reader(in_record);
  // Everything is read into locals first; the members are assigned only after the last check,
  // which is what leaves the copy unchanged on failure.
  const int32_t inventory_index = reader.get_int("in_i", 0);
  const int32_t obj_index = reader.get_int("e_i", 0);
  const int32_t lv = reader.get_int("l", 0, 0, equipment_enum::MAX_REINFORCEMENNT_LV);
  const bool is_lock = reader.get_bool("i_l", false);
  const nlohmann::json* stats = reader.get_object("s");
  const nlohmann::json* abilities = reader.get_object("a");
  if (!reader.ok()) return false;
  // A stat or ability the game never wrote (a member under a key that is no index, a
  // member that is no record, a field of the wrong kind) makes the whole copy fail to
  // read, so that its group is kept aside rather than saved and uploaded with that
  // entry dropped or replaced.
  std::optional<stat_vec> new_stats;
  // An absent list stays none and is no error, whereas a present but empty object gives an empty
  // list.
  if (stats) {
    const auto entries = logic::util::strict_indexed_entries(*stats);
    if (!entries || entries->size() != stats->size()) return false;
    new_stats.emplace();
    for (const auto& [key, member] : *entries) {
      stat_data stat;
      if (!stat.load(*member)) return false;
      new_stats->push_back(stat);
    }
  }
  std::optional<ability_vec> new_abilities;
  if (abilities) {
    const auto entries = logic::util::strict_indexed_entries(*abilities);
    if (!entries || entries->size() != abilities->size()) return false;
    new_abilities.emplace();
    for (const auto& [key, member] : *entries) {
      ability_stat_data ability;
      if (!ability.load(*member)) return false;
      new_abilities->push_back(ability);
    }
  }
  // Nothing below can reject the record any more, so the old state is replaced as a whole.
  inventory_index_ = inventory_index;
  obj_index_ = obj_index;
  reinforcement_lv_ = lv;
  is_lock_ = is_lock;
  stat_vec_ = std::move(new_stats);
  ability_vec_ = std::move(new_abilities);
  // Restores the order by id whatever order the record held; the abilities keep the order of their
  // entries.
  sort_stat_vec();
  return true;
}

bool stat_obj_info::toggle_lock() {
  using vesk::logic::lang::lang_enum;
  // Flipped before the text is chosen, so the notice names the new state. The base does not call
  // save_data here.
  is_lock_ = !is_lock_;
  // A notice never interrupts a running tutorial; the flip holds either way.
  if (!vesk::logic::services::tutorial().is_playing(0)) {
    const auto& text = vesk::logic::lang::lang_manager::getInstance().get_text(is_lock_ ? lang_enum::LOCK_NOTI
                                                                                        : lang_enum::UNLOCK_NOTI);
    (void)vesk::logic::services::popups().show_notice(text);
  }
  return true;
}

// The bonus methods below go through this getter, so under the switch they compute with level 0
// while the stored level is kept.
int32_t stat_obj_info::reinforcement_lv() const { return conf::is_balancing_test() ? 0 : reinforcement_lv_; }

const stat_data* stat_obj_info::get_stat(int32_t in_position) const {
  // The negative test has to come before the cast to size_t, which would turn -1 into a huge
  // position. The pointer returned is good only until the list is sorted, replaced or loaded
  // again.
  if (!stat_vec_ || in_position < 0 || in_position >= static_cast<int32_t>(stat_vec_->size())) return nullptr;
  return &(*stat_vec_)[static_cast<std::size_t>(in_position)];
}

// A linear search that returns the first match, so it does not depend on the sort order.
const stat_data* stat_obj_info::get_stat_using_index(int32_t in_stat_id) const {
  if (!stat_vec_) return nullptr;
  for (const auto& stat : *stat_vec_)
    if (stat.index() == in_stat_id) return &stat;
  return nullptr;
}

const ability_stat_data* stat_obj_info::get_ability(int32_t in_position) const {
  if (!ability_vec_ || in_position < 0 || in_position >= static_cast<int32_t>(ability_vec_->size())) return nullptr;
  return &(*ability_vec_)[static_cast<std::size_t>(in_position)];
}

// Replaces both lists and leaves level, lock and inventory place alone. The ability list becomes
// none when the kind offers no abilities.
bool stat_obj_info::roll_all(const stat_obj_data* in_data) {
  if (!in_data) return false;
  set_stat_vec(util::util_make_random_info::getInstance().make_stat(in_data));
  set_ability_vec(util::util_make_random_info::getInstance().make_ability(in_data));
  // make_stat puts the main stat first and the extras in draw order, so the list has to be sorted
  // before anyone reads it by position.
  sort_stat_vec();
  return true;
}

std::optional<stat_data> stat_obj_info::get_stat_include_reinforcement_using_index(int32_t in_stat_id) const {
  const auto* stat = get_stat_using_index(in_stat_id);
  if (!stat) return std::nullopt;
  // Builds a separate stat with the raised value; the stored one keeps its rolled value, so the
  // bonus is never added twice.
  return stat_data(stat->index(), stat_obj_manager::getInstance().get_stat_value_include_reinforcement(
                                      stat->index(), stat->value(), reinforcement_lv()));
}

std::optional<stat_obj_info::stat_vec> stat_obj_info::stat_include_reinforcement_vec() const {
  if (!stat_vec_) return std::nullopt;
  return stat_obj_manager::getInstance().get_stat_include_reinforcement_vec(&*stat_vec_, reinforcement_lv());
}

bool stat_obj_info::sort_stat_vec() {
  if (!stat_vec_ || stat_vec_->empty()) return false;
  // Stable, so stats that share an id keep their relative order.
  std::stable_sort(stat_vec_->begin(), stat_vec_->end(),
                   [](const stat_data& a, const stat_data& b) { return a.index() < b.index(); });
  return true;
}

// Turns none into an empty list, so the caller gets a list of its own either way and can no longer
// tell the two apart.
stat_obj_info::stat_vec stat_obj_info::clone_stat_data(const std::optional<stat_vec>& in_source) {
  return in_source ? *in_source : stat_vec{};
}

stat_obj_info::ability_vec stat_obj_info::clone_ability_data(const std::optional<ability_vec>& in_source) {
  return in_source ? *in_source : ability_vec{};
}

// Only reports and changes nothing; what to do with a misfit copy is left to the caller. A copy
// without stats is not counted as a misfit.
bool stat_obj_info::check_exception_stat_count(const stat_obj_data* in_data) const {
  if (!in_data || !stat_vec_ || stat_vec_->empty()) return false;
  const auto count = static_cast<int32_t>(stat_vec_->size());
  // The record's counts cover the extra stats only, and the 1 stands for the main stat. With extra
  // counts of 1 to 3 a copy may hold 2 to 4 stats, so 5 is reported.
  if (count < in_data->add_stat_count_min() + 1 || count > in_data->add_stat_count_max() + 1) return true;
  for (const auto& stat : *stat_vec_)
    if (!in_data->get_stat_data(stat.index())) return true;
  return false;
}

// Works on values only, so neither the ids nor the order change and no new sort is needed.
bool stat_obj_info::check_exception_stat(const stat_obj_data* in_data) {
  if (!in_data || !stat_vec_) return false;
  bool changed = false;
  for (auto& stat : *stat_vec_) {
    const auto* range = in_data->get_stat_data(stat.index());
    // An id the record lacks has no bounds to clamp to; check_exception_stat_count is the check
    // that reports it.
    if (!range) continue;
    double value = stat.value();
    clamp_into(value, range->value_min(), range->value_max(), changed);
    stat.set_value(value);
  }
  return changed;
}

bool stat_obj_info::check_exception_ability(const stat_obj_data* in_data) {
  if (!in_data || !ability_vec_) return false;
  bool changed = false;
  for (auto& ability : *ability_vec_) {
    const auto* range = in_data->get_ability_data(ability.index());
    if (!range) {
      // One unknown id discards the whole list, including values already clamped in this loop. The
      // result can be none if the kind has no ability candidates now.
      ability_vec_ = util::util_make_random_info::getInstance().make_ability(in_data);
      // Has to leave at once: the assignment above replaced the list that the loop is walking.
      return true;
    }
    // The four values are clamped as local copies and then written back through the setters, all
    // feeding the same changed flag.
    double probability = ability.probability(), ratio = ability.ratio(), cooltime = ability.cooltime(),
           duration = ability.duration();
    clamp_into(probability, range->probability_min(), range->probability_max(), changed);
    clamp_into(ratio, range->ratio_min(), range->ratio_max(), changed);
    clamp_into(cooltime, range->cooltime_min(), range->cooltime_max(), changed);
    clamp_into(duration, range->duration_min(), range->duration_max(), changed);
    ability.set_probability(probability);
    ability.set_ratio(ratio);
    ability.set_cooltime(cooltime);
    ability.set_duration(duration);
  }
  return changed;
}

}  // namespace vesk::contents::equipment::logic::stat_obj
