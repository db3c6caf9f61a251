/*
 * Holds the local count of free dungeon entries: set_info overwrites it from an answer, and
 * use_count lowers it before sending its own request. Both spending and asking go through
 * is_enable_use.
 */
#include "contents/dungeon/logic/dungeon_cooltime_manager.h"

#include "contents/dungeon/logic/dungeon_connect_manager.h"
#include "logic/network/Session.h"
#include "platform/core/reset_registry.h"

namespace vesk::contents::dungeon::logic {

dungeon_cooltime_manager& dungeon_cooltime_manager::getInstance() {
  static dungeon_cooltime_manager instance;
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

// Sends no event; with the count at zero, is_enable_use refuses until set_info runs again.
void dungeon_cooltime_manager::clear() {
  count_ = 0;
  max_count_ = 0;
}

bool dungeon_cooltime_manager::set_info(int32_t in_count, int32_t in_max_count, double in_remain_sec) {
  count_ = in_count;
  max_count_ = in_max_count;
  // The payload is the bare number of seconds.
  dispatch_event(platform::common_event(EVENT_REFRESH, in_remain_sec));
  return true;
}

bool dungeon_cooltime_manager::use_count() {
  if (!is_enable_use()) return false;
  // Lowered before the send, so with one entry left a second call is refused at once; the next
  // set_info replaces this value.
  --count_;
  (void)dungeon_connect_manager::getInstance().cooltime_sub();
  return true;
}

bool dungeon_cooltime_manager::is_enable_use() const {
  return ::vesk::logic::network::Session::getInstance().is_server_contents_enable(false) && count_ >= 1;
}

}  // namespace vesk::contents::dungeon::logic
