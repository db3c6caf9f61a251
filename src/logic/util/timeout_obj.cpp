/*
 * Ties one event loop timer to its holder through id_, where -1 means nothing is scheduled.
 */
#include "logic/util/timeout_obj.h"

#include "platform/core/event_loop.h"

namespace vesk::logic::util {

bool timeout_obj::set_timeout(std::function<void()> in_fn, double in_delay_ms) {
  if (!in_fn) return false;
  if (!(in_delay_ms >= 1)) return false;
  // Without this, the earlier timer's id would be overwritten and that call could no longer be
  // cancelled.
  clear_timeout();
  id_ = static_cast<int64_t>(platform::event_loop::getInstance().set_timeout(std::move(in_fn), in_delay_ms));
  return true;
}

bool timeout_obj::clear_timeout() {
  if (id_ == -1) return false;
  platform::event_loop::getInstance().clear_timeout(static_cast<platform::event_loop::timer_id>(id_));
  id_ = -1;
  return true;
}

}  // namespace vesk::logic::util
