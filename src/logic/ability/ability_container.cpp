/*
 * Gathers ability values by id and merges repeats. refresh_ability() finds the id's table row and
 * sends the value to merge_record(), merge_number() or set_flag(); copy() sends another
 * container's entries down the same three paths by their kind. New entries go through store(),
 * which keeps items_ and the order list index_vec_ in step. The numeric getters look at the row
 * again to know which kind to expect, and give 0 when the entry does not match. dispose() empties
 * the container and closes it to new values.
 */
#include "logic/ability/ability_container.h"

#include <algorithm>
#include <string>

#include "conf.h"
#include "logic/ability/ability_data.h"
#include "logic/ability/ability_enum.h"
#include "logic/ability/ability_manager.h"
#include "logic/ability/ability_stat_data.h"
#include "platform/core/trace.h"

namespace vesk::logic::ability {

namespace {
constexpr const char* TAG = "ability_container";

void trace_merge(int32_t in_id, double in_old, double in_new) {
  if (!conf::is_debug()) return;
  platform::trace(TAG, std::to_string(in_id) + " " + ability_manager::getInstance().str_desc(in_id) + " " +
                           std::to_string(in_old) + " -> " + std::to_string(in_new));
}
}  // namespace

ability_container::ability_container() = default;
ability_container::~ability_container() = default;
ability_container::ability_container(ability_container&&) noexcept = default;
ability_container& ability_container::operator=(ability_container&&) noexcept = default;

// An id joins index_vec_ only when its key is new, so replacing an entry keeps its first place in
// the order and never lists it twice. After dispose() values are dropped.
void ability_container::store(int32_t in_id, entry in_entry) {
  if (disposed_) return;
  auto [it, fresh] = items_.insert_or_assign(in_id, std::move(in_entry));
  if (fresh) index_vec_.push_back(in_id);
}

// The first value is copied into a record of its own, so later merges do not change the caller's
// data; an entry of another kind under the id is replaced. Each field is then merged separately,
// and the result may equal neither input: ratio 10, probability 20, cooltime 5 merged with 8, 30,
// 3 gives 10, 30, 3.
void ability_container::merge_record(int32_t in_id, const ability_stat_data& in_data) {
  auto it = items_.find(in_id);
  if (it == items_.end() || it->second.kind != entry_kind::record || !it->second.record) {
    entry e;
    e.kind = entry_kind::record;
    e.record = std::make_shared<ability_stat_data>(in_data.index(), in_data.ratio(), in_data.probability(),
                                                   in_data.cooltime(), in_data.duration());
    trace_merge(in_id, 0, in_data.ratio());
    store(in_id, std::move(e));
    return;
  }
  auto& stored = *it->second.record;
  const double old_ratio = stored.ratio();
  double candidate = in_data.ratio();
  // The auto heal of Noah stacks its strength; every other id keeps the strongest.
  if (in_id == ability_enum::TYPE_SKILL_HEAL_NOAH_AUTO_USE) candidate += stored.ratio();
  // With 5 stored and 3 new, the stacking id has a candidate of 8 and stores it; for another id 3
  // loses to 5 and nothing changes.
  if (candidate > stored.ratio()) stored.set_ratio(candidate);
  if (in_data.probability() > stored.probability()) stored.set_probability(in_data.probability());
  // The comparison is reversed here because a shorter cooltime is the stronger one.
  if (in_data.cooltime() < stored.cooltime()) stored.set_cooltime(in_data.cooltime());
  if (in_data.duration() > stored.duration()) stored.set_duration(in_data.duration());
  trace_merge(in_id, old_ratio, stored.ratio());
}

// Adds to the stored sum, so 10 and then 5 give 15, and a negative ratio lowers it. An entry of
// another kind counts as 0 and is replaced.
void ability_container::merge_number(int32_t in_id, double in_ratio) {
  auto it = items_.find(in_id);
  double old = (it != items_.end() && it->second.kind == entry_kind::number) ? it->second.number : 0;
  entry e;
  e.kind = entry_kind::number;
  e.number = old + in_ratio;
  trace_merge(in_id, old, e.number);
  store(in_id, std::move(e));
}

// Setting a flag twice changes nothing, but it overwrites a number or record held under the id.
void ability_container::set_flag(int32_t in_id) {
  entry e;
  e.kind = entry_kind::flag;
  store(in_id, std::move(e));
}

// True only when the value was taken. Null data, a disposed container, an id without a row, a
// refused global buff and an effect type outside the three cases all give false.
bool ability_container::refresh_ability(const ability_stat_data* in_data, bool in_is_enable_global_buff) {
  if (!in_data || disposed_) return false;
  auto row = ability_manager::getInstance().get_data(in_data->index());
  if (!row) return false;
  if (!in_is_enable_global_buff && row->is_global_buff()) return false;
  switch (row->effect_type()) {
    case ability_enum::EFFECT_TYPE_USE_USING_PROB:
      merge_record(in_data->index(), *in_data);
      return true;
    case ability_enum::EFFECT_TYPE_STAT_CHANGE:
      merge_number(in_data->index(), in_data->ratio());
      return true;
    case ability_enum::EFFECT_TYPE_ETC:
      set_flag(in_data->index());
      return true;
    default:
      return false;
  }
}

// Merges rather than replaces: a stat of 10 here and 5 there becomes 15, and copying the same
// source again adds 5 more. Copying from itself is refused, as it would double the sums. Walking
// index_vec_ gives new ids the source's order.
bool ability_container::copy(const ability_container* in_source) {
  if (!in_source || in_source->items_.empty() || disposed_ || in_source == this) return false;
  for (int32_t id : in_source->index_vec_) {
    auto it = in_source->items_.find(id);
    if (it == in_source->items_.end()) continue;
    const entry& e = it->second;
    switch (e.kind) {
      case entry_kind::number:
        merge_number(id, e.number);
        break;
      case entry_kind::flag:
        set_flag(id);
        break;
      case entry_kind::record:
        // merge_record() clones a record that is new here, so the two containers never share one.
        if (e.record) merge_record(id, *e.record);
        break;
    }
  }
  return true;
}

// Checks the kind of the entry, not the row's effect type; the getters test that before calling.
const ability_stat_data* ability_container::record_of_type1(int32_t in_id) const {
  auto it = items_.find(in_id);
  if (it == items_.end() || it->second.kind != entry_kind::record) return nullptr;
  return it->second.record.get();
}

double ability_container::get_ratio(int32_t in_id, bool in_is_check_enable) const {
  if (in_id < 0) return 0;
  auto row = ability_manager::getInstance().get_data(in_id);
  if (!row) return 0;
  if (row->effect_type() == ability_enum::EFFECT_TYPE_USE_USING_PROB) {
    const auto* rec = record_of_type1(in_id);
    if (!rec) return 0;
    // A failed use check reads as 0, the same answer as for an ability not held.
    if (in_is_check_enable && !rec->is_enable_use(0, false)) return 0;
    return rec->ratio();
  }
  if (row->effect_type() == ability_enum::EFFECT_TYPE_STAT_CHANGE) {
    auto it = items_.find(in_id);
    return (it != items_.end() && it->second.kind == entry_kind::number) ? it->second.number : 0;
  }
  return 0;
}

// Makes its own use check, separate from the one in get_ratio(), so with checking on one may give
// 0 while the other does not.
double ability_container::get_duration(int32_t in_id, bool in_is_check_enable) const {
  if (in_id < 0) return 0;
  auto row = ability_manager::getInstance().get_data(in_id);
  if (!row || row->effect_type() != ability_enum::EFFECT_TYPE_USE_USING_PROB) return 0;
  const auto* rec = record_of_type1(in_id);
  if (!rec) return 0;
  if (in_is_check_enable && !rec->is_enable_use(0, false)) return 0;
  return rec->duration();
}

// Gives the stored probability as it is, without a use check.
double ability_container::get_prob(int32_t in_id) const {
  if (in_id < 0) return 0;
  auto row = ability_manager::getInstance().get_data(in_id);
  if (!row || row->effect_type() != ability_enum::EFFECT_TYPE_USE_USING_PROB) return 0;
  const auto* rec = record_of_type1(in_id);
  return rec ? rec->probability() : 0;
}

bool ability_container::has_ability(int32_t in_id) const {
  if (in_id < 0) return false;
  auto it = items_.find(in_id);
  return it != items_.end() && it->second.kind == entry_kind::flag;
}

// The container keeps ownership, so the pointer must not outlive the entry. Changes made through
// it bypass the merge rules.
ability_stat_data* ability_container::get_ability_stat_data(int32_t in_id) const {
  auto it = items_.find(in_id);
  if (it == items_.end() || it->second.kind != entry_kind::record) return nullptr;
  return it->second.record.get();
}

// Adding other ids leaves this pointer valid, since unordered_map does not move its elements;
// removing the id or resetting ends it.
const ability_container::entry* ability_container::get_item(int32_t in_id) const {
  auto it = items_.find(in_id);
  return it == items_.end() ? nullptr : &it->second;
}

// The id leaves both collections, and the others keep their order; added again later, it goes to
// the end.
bool ability_container::remove_item(int32_t in_id) {
  if (in_id < 0 || items_.erase(in_id) == 0) return false;
  index_vec_.erase(std::remove(index_vec_.begin(), index_vec_.end(), in_id), index_vec_.end());
  return true;
}

// Leaves disposed_ alone, so a disposed container stays closed after a reset.
bool ability_container::reset() {
  items_.clear();
  index_vec_.clear();
  return true;
}

void ability_container::dispose() {
  reset();
  disposed_ = true;
}

}  // namespace vesk::logic::ability
