/*
 * Keeps an ordered list of named renewals and runs them when a day begins. join() places a
 * renewal, run() calls them in order, and seen() with run_again() form a pair: the JSON taken from
 * the first is what the second hands back to the same owners.
 */
#include "contents/mission/api/new_day.h"

#include <algorithm>
#include <utility>

namespace vesk::contents::mission::api {

new_day& new_day::getInstance() {
  static new_day instance;
  return instance;
}

void new_day::join(const std::string& in_owner, std::function<void()> in_renew, int in_order) {
  join(in_owner, std::move(in_renew), in_order, nullptr, nullptr);
}

void new_day::join(const std::string& in_owner, std::function<void()> in_renew, int in_order,
                   std::function<nlohmann::json()> in_seen, std::function<void(const nlohmann::json&)> in_again) {
  // An owner has at most one entry, so joining again replaces the old one and moves it behind the
  // others of its order. With orders 10, 20, 20, a new 20 lands last and a new 10 lands second.
  auto found = std::find_if(renewals_.begin(), renewals_.end(), [&](const renewal& r) { return r.owner == in_owner; });
  if (found != renewals_.end()) renewals_.erase(found);
  // Kept sorted by order; a stable insertion keeps the joining order within one order.
  auto at = std::upper_bound(renewals_.begin(), renewals_.end(), in_order,
                             [](int order, const renewal& r) { return order < r.order; });
  renewals_.insert(at, renewal{in_owner, in_order, std::move(in_renew), std::move(in_seen), std::move(in_again)});
}

// A renewal that joins during the run waits for the next one.
void new_day::run() const {
  // A renewal may join another (a lazily wired feature): run over a copy.
  const auto renewals = renewals_;
  for (const auto& r : renewals)
    if (r.renew) r.renew();
}

// Only owners with both callbacks appear; the others would have no way to take their value back.
nlohmann::json new_day::seen() const {
  nlohmann::json out = nlohmann::json::object();
  for (const auto& r : renewals_)
    if (r.seen && r.again) out[r.owner] = r.seen();
  return out;
}

// Owners missing from in_seen fall back to their plain renewal, and so do all of them when in_seen
// is not an object.
void new_day::run_again(const nlohmann::json& in_seen) const {
  const auto renewals = renewals_;
  for (const auto& r : renewals) {
    if (r.again && in_seen.is_object() && in_seen.contains(r.owner))
      r.again(in_seen.at(r.owner));
    else if (r.renew)
      r.renew();
  }
}

std::vector<std::string> new_day::owners() const {
  std::vector<std::string> out;
  for (const auto& r : renewals_) out.push_back(r.owner);
  return out;
}

}  // namespace vesk::contents::mission::api
