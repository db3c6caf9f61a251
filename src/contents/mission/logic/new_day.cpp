#include "contents/mission/api/new_day.h"

#include <algorithm>

namespace vesk::contents::mission::api {

new_day& new_day::getInstance() {
  static new_day instance;
  return instance;
}

void new_day::join(const std::string& in_owner, std::function<void()> in_renew, int in_order) {
  auto found = std::find_if(renewals_.begin(), renewals_.end(), [&](const renewal& r) { return r.owner == in_owner; });
  if (found != renewals_.end()) renewals_.erase(found);
  // Kept sorted by order; a stable insertion keeps the joining order within one order.
  auto at = std::upper_bound(renewals_.begin(), renewals_.end(), in_order,
                             [](int order, const renewal& r) { return order < r.order; });
  renewals_.insert(at, renewal{in_owner, in_order, std::move(in_renew)});
}

void new_day::run() const {
  // A renewal may join another (a lazily wired feature): run over a copy.
  const auto renewals = renewals_;
  for (const auto& r : renewals)
    if (r.renew) r.renew();
}

std::vector<std::string> new_day::owners() const {
  std::vector<std::string> out;
  for (const auto& r : renewals_) out.push_back(r.owner);
  return out;
}

}  // namespace vesk::contents::mission::api
