/*
 * Counts seconds with a timeout that sets itself again on each tick, and hands the total to the
 * doll store when sub_remain_time is called. The running flag and the total are separate, so
 * stopping the clock loses no uncharged seconds.
 */
#include "contents/buff_doll/logic/buff_doll_time_manager.h"

#include <string>

#include "conf.h"
#include "contents/buff_doll/logic/buff_doll_info_manager.h"
#include "platform/core/reset_registry.h"
#include "platform/core/trace.h"

namespace vesk::contents::buff_doll::logic {

buff_doll_time_manager& buff_doll_time_manager::getInstance() {
  static buff_doll_time_manager instance;
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

void buff_doll_time_manager::clear() {
  timer_.clear_timeout();
  did_start_timer_ = false;
  total_sec_ = 0;
}

// The total is not reset here: a clock stopped at 20 goes on with 21.
bool buff_doll_time_manager::start_timer() {
  if (!buff_doll_info_manager::getInstance().is_exist() || did_start_timer_) return false;
  did_start_timer_ = true;
  // The singleton outlives its timer, which goes with clear().
  (void)timer_.set_timeout([this] { tick(); }, TICK_MS);
  return true;
}

bool buff_doll_time_manager::stop_timer() {
  if (!did_start_timer_) return false;
  did_start_timer_ = false;
  timer_.clear_timeout();
  return true;
}

void buff_doll_time_manager::tick() {
  if (!did_start_timer_) return;
  (void)timer_.set_timeout([this] { tick(); }, TICK_MS);
  // The next timeout is already set when listeners hear the event, so one that stops the clock
  // cancels it as well.
  ++total_sec_;
  if (conf::is_debug()) platform::trace("buff_doll", "buff time update! total sec : " + std::to_string(total_sec_));
  dispatch_event_with(EVENT_SEC_UPDATE);
}

bool buff_doll_time_manager::sub_remain_time() {
  if (total_sec_ < 1) return false;
  auto& store = buff_doll_info_manager::getInstance();
  (void)store.sub_remain_time(total_sec_);
  // Zeroed so that no second is charged twice: after 45 s are charged, a second call at once
  // returns false.
  total_sec_ = 0;
  if (!store.is_exist()) (void)stop_timer();
  return true;
}

}  // namespace vesk::contents::buff_doll::logic
