#include "contents/pvp/logic/cooltime/pvp_cooltime_manager.h"

#include <algorithm>
#include <cmath>

#include "contents/pvp/logic/pvp_connect_manager.h"
#include "contents/pvp/logic/pvp_enum.h"
#include "logic/network/Session.h"
#include "platform/core/reset_registry.h"

namespace vesk::contents::pvp::logic::cooltime {

pvp_cooltime_manager& pvp_cooltime_manager::getInstance() {
  static pvp_cooltime_manager instance;
  // The free entries a server gave belong to that run: a process reset (a test's boot) starts
  // with none.
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

bool pvp_cooltime_manager::set_info(int32_t in_count, int32_t in_max_count, double in_remain_sec) {
  // A negative or oversized answer must not turn into a huge unsigned count.
  const int32_t max_count = std::clamp(in_max_count, 0, pvp_enum::MAX_COUNT);
  max_count_ = static_cast<uint32_t>(max_count);
  count_ = static_cast<uint32_t>(std::clamp(in_count, 0, max_count));
  const double period = pvp_enum::COOLTIME();
  remain_sec_ = std::isfinite(in_remain_sec) ? std::clamp(in_remain_sec, 0.0, period) : period;
  dispatch_event_with(EVENT_REFRESH, remain_sec_);
  return true;
}

bool pvp_cooltime_manager::use_count() {
  if (!is_enable_use()) return false;
  --count_;
  (void)pvp_connect_manager::getInstance().cooltime_sub();
  return true;
}

bool pvp_cooltime_manager::is_enable_use() const {
  return ::vesk::logic::network::Session::getInstance().is_server_contents_enable(false) && count_ >= 1;
}

void pvp_cooltime_manager::clear() {
  count_ = 0;
  max_count_ = 0;
  remain_sec_ = 0;
}

}  // namespace vesk::contents::pvp::logic::cooltime
