#pragma once
// The session's network monitor: one reachability watch on the server-information
// host's "state_check.php", whose reports switch the game offline and back. Without a
// configured server-information address there is nothing to watch: the game is
// offline from the start. Owned by Session.
#include "platform/core/event_dispatcher.h"

namespace vesk::logic::network::util {

class network_checker {
 public:
  static constexpr double CHECK_INTERVAL_MS = 10000;

  // First call: starts the monitor (true). Later calls: send "server_status_result"
  // with the current availability (false).
  bool start();
  bool is_available() const;
  bool is_started() const { return started_; }
  void clear();

 private:
  void on_status(bool in_available);

  bool started_ = false;
  bool watching_ = false;
  platform::listener_handle on_available_;
  platform::listener_handle on_unavailable_;
};

}  // namespace vesk::logic::network::util
