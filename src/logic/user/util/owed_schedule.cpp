#include "logic/user/util/owed_schedule.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "logic/network/http_connect.h"
#include "platform/core/clock.h"

namespace vesk::logic::user::util {

namespace {
double now_ms() { return platform::current_clock().now_ms(); }
}  // namespace

void owed_schedule::owe(const std::string& in_item, ask_fn in_ask, bool in_at_once) {
  auto& it = items_[in_item];
  it.ask = std::move(in_ask);
  // A loss while the item is owed already keeps the first loss's first try.
  if (!it.owed) {
    it.owed = true;
    it.lost_at = now_ms();
  }
  if (in_at_once)
    try_now(in_item);
  else
    arm(in_item);
}

void owed_schedule::settle(const std::string& in_item) {
  const auto found = items_.find(in_item);
  if (found == items_.end()) return;
  found->second.owed = false;
  found->second.timer->clear_timeout();
}

bool owed_schedule::owes(const std::string& in_item) const {
  const auto found = items_.find(in_item);
  return found != items_.end() && found->second.owed;
}

void owed_schedule::back_online() {
  // The way back empties the queue: the owed requests still marked were dropped unanswered.
  if (network::http_connect::getInstance().queue_size() == 0) owed_requests_.clear();
  reachable();
}

void owed_schedule::answered(uint64_t in_id, bool in_servers_form, uint64_t in_sent_from) {
  if (owed_requests_.erase(in_id) > 0) {
    // What its answer sent (the removal a list read resends, the upload after a version) is
    // owed work too.
    mark_owed_requests(in_sent_from);
    return;
  }
  if (in_servers_form) reachable();
}

void owed_schedule::clear() {
  items_.clear();
  owed_requests_.clear();
}

void owed_schedule::reachable() {
  // A try may owe another item: the keys are taken first.
  std::vector<std::string> due;
  for (const auto& [key, it] : items_)
    if (it.owed && minute_passed(it)) due.push_back(key);
  for (const auto& key : due)
    if (owes(key)) try_now(key);
}

bool owed_schedule::minute_passed(const item& in_item) const {
  return !in_item.tried_at || now_ms() >= *in_item.tried_at + SPACING_MS;
}

void owed_schedule::arm(const std::string& in_key) {
  auto& it = items_[in_key];
  double due = it.lost_at + FIRST_TRY_MS;
  if (it.tried_at) due = std::max(due, *it.tried_at + SPACING_MS);
  it.timer->set_timeout(
      [this, in_key] {
        if (owes(in_key)) try_now(in_key);
      },
      std::max(1.0, due - now_ms()));
}

void owed_schedule::try_now(const std::string& in_key) {
  auto& net = network::http_connect::getInstance();
  // Offline, the item waits for the way back online.
  if (!net.can_send()) return;
  auto& it = items_[in_key];
  it.tried_at = now_ms();
  // Armed before the try, so that a try whose answer is lost too goes again a minute later.
  arm(in_key);
  const uint64_t before = net.last_accepted_id();
  const ask_fn ask = it.ask;
  if (ask) ask();
  mark_owed_requests(before);
}

void owed_schedule::mark_owed_requests(uint64_t in_from) {
  const uint64_t last = network::http_connect::getInstance().last_accepted_id();
  for (uint64_t id = in_from + 1; id <= last; ++id) owed_requests_.insert(id);
}

}  // namespace vesk::logic::user::util
