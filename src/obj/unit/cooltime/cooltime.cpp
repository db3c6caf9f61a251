/*
 * Keeps timers in one vector and, beside it, a running count per type that answers is_exist
 * without a walk. Both update methods go through pass, which adds the elapsed time and sends
 * events from inside its loop, so handlers may add, drop or dispose while it runs. Dropped items
 * therefore become null slots until the outermost pass closes them, and each walk over the vector
 * has to test for null. Disposal is final: afterwards adds return -1 and updates do nothing.
 */
#include "obj/unit/cooltime/cooltime.h"

#include <algorithm>
#include <cmath>

#include "obj/unit/cooltime/cooltime_info.h"

namespace vesk::obj::unit::cooltime {

cooltime::~cooltime() = default;

std::shared_ptr<cooltime_info> cooltime::find_first(int in_type) const {
  for (const auto& item : vec_) {
    if (item && item->type() == in_type) return item;
  }
  return nullptr;
}

void cooltime::sub_use_count(int in_type, int in_count) {
  auto it = use_count_dic_.find(in_type);
  if (it == use_count_dic_.end()) return;
  it->second = std::max(0, it->second - in_count);
}

int cooltime::add_item(int in_type, double in_duration, bool in_is_buff_type, bool in_is_unique,
                       bool in_use_dispatch_1sec_passed, bool in_is_reset_force) {
  // Written as a negated comparison so that a NaN duration is refused too.
  if (in_type < 0 || !(in_duration > 0) || disposed_) return -1;
  if (in_is_unique) {
    if (auto item = find_first(in_type)) {
      // Without force, a unique item is only ever lengthened. With 6 seconds left, an add of 5
      // changes nothing and an add of 8 restarts it at 8; the existing id is returned and the
      // count stays as it was.
      if (in_is_reset_force || in_duration > item->remain_time()) item->reset(in_duration);
      return item->id();
    }
  }
  const int id = id_++;
  vec_.push_back(
      std::make_shared<cooltime_info>(in_type, in_duration, in_is_buff_type, id, in_use_dispatch_1sec_passed));
  ++use_count_dic_[in_type];
  return id;
}

bool cooltime::is_exist(int in_type) const {
  if (disposed_) return false;
  auto it = use_count_dic_.find(in_type);
  return it != use_count_dic_.end() && it->second > 0;
}

double cooltime::remain_time(int in_type) const {
  if (disposed_) return 0;
  auto item = find_first(in_type);
  return item ? item->remain_time() : 0;
}

void cooltime::drop_items_if(bool (*in_pred)(const cooltime_info&, int), int in_arg) {
  if (pass_depth_ > 0) {
    for (auto& item : vec_) {
      if (item && in_pred(*item, in_arg)) item = nullptr;
    }
  } else {
    std::erase_if(vec_, [&](const auto& item) { return !item || in_pred(*item, in_arg); });
  }
}

bool cooltime::remove_item(int in_type) {
  if (disposed_) return false;
  if (!find_first(in_type)) return false;
  drop_items_if([](const cooltime_info& in_item, int in_t) { return in_item.type() == in_t; }, in_type);
  use_count_dic_[in_type] = 0;
  return true;
}

std::vector<int> cooltime::item_ids(int in_type) const {
  std::vector<int> ids;
  if (disposed_) return ids;
  for (const auto& item : vec_) {
    if (item && item->type() == in_type) ids.push_back(item->id());
  }
  return ids;
}

bool cooltime::reset() {
  drop_items_if([](const cooltime_info&, int) { return true; }, 0);
  use_count_dic_.clear();
  id_ = 0;
  return true;
}

bool cooltime::reset_buff_cooltime() {
  if (disposed_) return false;
  // Types are gathered first because remove_item changes the vector being walked.
  std::vector<int> types;
  for (const auto& item : vec_) {
    if (item && item->is_buff_type() && std::find(types.begin(), types.end(), item->type()) == types.end()) {
      types.push_back(item->type());
    }
  }
  if (types.empty()) return false;
  for (int type : types) remove_item(type);
  return true;
}

void cooltime::dispose() {
  if (disposed_) return;
  reset();
  disposed_ = true;
  remove_event_listeners();
}

bool cooltime::update(double in_elapsed_time, int in_type) {
  if (disposed_ || vec_.empty()) return false;
  return pass(in_elapsed_time, in_type, false);
}

bool cooltime::update_buff_type(double in_elapsed_time) {
  if (disposed_ || vec_.empty()) return false;
  return pass(in_elapsed_time, -1, true);
}

bool cooltime::pass(double in_elapsed_time, int in_type, bool in_buff_only) {
  // A handler may release the owner of this set; keep it alive until the pass ends.
  auto keep = weak_from_this().lock();
  ++pass_depth_;
  bool advanced = false;
  // The bound is fixed up front, so items a handler adds wait for the next pass.
  const std::size_t n = vec_.size();
  for (std::size_t i = 0; i < n && i < vec_.size(); ++i) {
    auto item = vec_[i];
    if (!item) continue;
    if ((in_type != -1 && item->type() != in_type) || (in_buff_only && !item->is_buff_type())) continue;
    advanced = true;
    const double before = item->current_time();
    item->set_current_time(before + in_elapsed_time);
    if (item->current_time() < item->duration()) {
      // Compares whole seconds: 0.98 to 1.01 sends a tick, and a long step from 0.5 to 3.2 still
      // sends just one.
      if (item->use_dispatch_1sec_passed() && std::floor(before) != std::floor(item->current_time())) {
        dispatch_event(platform::common_event(EVENT_COOLTIME_1SEC_PASSED,
                                              event_data{item->type(), item->id(), item->remain_time()}));
      }
      continue;
    }
    // The slot and count are settled before the event, so a handler sees this item gone and can
    // add the type again.
    vec_[i] = nullptr;
    sub_use_count(item->type());
    dispatch_event(platform::common_event(EVENT_COOLTIME_END, event_data{item->type(), item->id(), 0}));
    if (disposed_) break;
  }
  if (--pass_depth_ == 0) std::erase(vec_, nullptr);
  // A plain update reports true even when no item matched the type.
  return in_buff_only ? advanced : true;
}

}  // namespace vesk::obj::unit::cooltime
