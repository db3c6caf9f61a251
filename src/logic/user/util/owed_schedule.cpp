#include "logic/user/util/owed_schedule.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "logic/network/http_connect.h"
#include "platform/core/clock.h"

namespace vesk::logic::user::util {

namespace {
double now_ms() { return platform::current_clock().now_ms(); }
// A timer fires once the clock has reached its time, give or take the rounding of its delay.
constexpr double DUE_SLACK_MS = 1;
}  // namespace

void owed_schedule::owe(const std::string& in_item, ask_fn in_ask, bool in_at_once, busy_fn in_chain) {
  auto& it = items_[in_item];
  it.ask = std::move(in_ask);
  it.chain = std::move(in_chain);
  // A loss while the item is owed already keeps the first loss's first try.
  if (!it.owed) {
    it.owed = true;
    it.lost_at = now_ms();
    it.lost_order = ++losses_;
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

void owed_schedule::back_online() { reachable(); }

void owed_schedule::answered(bool in_servers_form) {
  if (in_servers_form) reachable();
}

void owed_schedule::try_all_now() {
  std::vector<std::string> keys;
  for (const auto& [key, it] : items_)
    if (it.owed) keys.push_back(key);
  for (const auto& key : keys)
    if (owes(key)) try_now(key);
}

void owed_schedule::clear() {
  chain_timer_->clear_timeout();
  chain_.clear();
  items_.clear();
  losses_ = 0;
  turns_ = 0;
}

void owed_schedule::reachable() { try_items(false); }

void owed_schedule::try_items(bool in_due_only) {
  // A try may owe another item: the keys are taken first. The transport drops a failed request
  // and those queued behind it, so the item that heads the queue is the one whose request
  // surely reaches the server: the items take turns at the head, the one that went first
  // longest ago going first. Among those that never went first, the item lost last goes first:
  // what never reached the server goes before the request that failed.
  // What comes due while a chain that led is under way waits for it (watch_chain tries it then).
  if (chain_under_way()) return;
  const double now = now_ms();
  struct due_item {
    uint64_t led_turn;
    uint64_t lost_order;
    std::string key;
  };
  std::vector<due_item> due;
  for (const auto& [key, it] : items_)
    if (it.owed && (in_due_only ? now + DUE_SLACK_MS >= due_at(it) : minute_passed(it)))
      due.push_back({it.led_turn, it.lost_order, key});
  std::sort(due.begin(), due.end(), [](const due_item& in_a, const due_item& in_b) {
    if (in_a.led_turn != in_b.led_turn) return in_a.led_turn < in_b.led_turn;
    return in_a.lost_order > in_b.lost_order;
  });
  bool first = true;
  for (const auto& d : due) {
    if (!owes(d.key)) continue;
    // Offline, nothing goes and no turn is taken.
    const bool leads = first && network::http_connect::getInstance().can_send();
    if (leads) {
      items_[d.key].led_turn = ++turns_;
      first = false;
    }
    try_now(d.key);
    if (leads && items_[d.key].chain) {
      // The rest of the group waits until the chain is through.
      chain_ = d.key;
      chain_at_ = now;
      watch_chain();
      return;
    }
  }
}

bool owed_schedule::chain_under_way() {
  if (chain_.empty()) return false;
  const auto found = items_.find(chain_);
  const bool busy =
      found != items_.end() && found->second.chain && now_ms() < chain_at_ + SPACING_MS && found->second.chain();
  if (!busy) chain_.clear();
  return busy;
}

void owed_schedule::watch_chain() {
  chain_timer_->set_timeout(
      [this] {
        if (chain_under_way()) {
          watch_chain();
          return;
        }
        chain_timer_->clear_timeout();
        try_items(false);
      },
      CHAIN_POLL_MS);
}

bool owed_schedule::minute_passed(const item& in_item) const {
  return !in_item.tried_at || now_ms() >= *in_item.tried_at + SPACING_MS;
}

double owed_schedule::due_at(const item& in_item) {
  double due = in_item.lost_at + FIRST_TRY_MS;
  if (in_item.tried_at) due = std::max(due, *in_item.tried_at + SPACING_MS);
  return due;
}

void owed_schedule::arm(const std::string& in_key) {
  auto& it = items_[in_key];
  // Items that come due together are tried together, in the order of their losses.
  it.timer->set_timeout([this] { try_items(true); }, std::max(1.0, due_at(it) - now_ms()));
}

void owed_schedule::try_now(const std::string& in_key) {
  // Offline, the item waits for the way back online.
  if (!network::http_connect::getInstance().can_send()) return;
  auto& it = items_[in_key];
  it.tried_at = now_ms();
  // Armed before the try, so that a try whose answer is lost too goes again a minute later.
  arm(in_key);
  const ask_fn ask = it.ask;
  if (ask) ask();
}

}  // namespace vesk::logic::user::util
