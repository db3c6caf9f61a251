#pragma once
// The analytics sender: hears the game-wide analytics events and hands them to the
// platform analytics client, page views at once, events one at a time with at least
// one second between two of them (bursts wait in an unbounded queue, oldest first).
// Made once by the entry point; lives for the whole run.
#include <deque>
#include <memory>
#include <vector>

#include "logic/log/log_data.h"
#include "logic/util/timeout_obj.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::handler {

class ga_handler {
 public:
  static constexpr int STATE_IDLE = 0;
  static constexpr int STATE_SENDING = 1;
  static constexpr double SEND_INTERVAL_MS = 1000;

  ga_handler();

  int state() const { return state_; }
  std::size_t queued() const { return ready_items_.size(); }

 private:
  void on_track_event(const platform::common_event& in_event);
  void on_track_page_view(const platform::common_event& in_event);
  bool send(const logic::log::log_data& in_data);
  void on_timeout();

  std::deque<logic::log::log_data> ready_items_;
  logic::util::timeout_obj timeout_;
  int state_ = STATE_IDLE;
  std::vector<platform::listener_handle> listeners_;
};

}  // namespace vesk::handler
