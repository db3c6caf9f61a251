#pragma once
// Watches whether the game's server can be reached: probes one URL through the HTTP
// client on an interval (event_loop timers) and sends "network_available" or
// "network_unavailable" when the answer changes (the first answer always counts as a
// change). Any HTTP answer means reachable; refused, timed-out or unresolved means not.
// Process-wide singleton; clear() stops it and forgets the state (tests).
#include <cstdint>
#include <string>

#include "platform/core/event_dispatcher.h"
#include "platform/core/owner_token.h"

namespace vesk::platform {

class reachability_monitor : public event_dispatcher {
 public:
  static constexpr const char* EVENT_AVAILABLE = "network_available";
  static constexpr const char* EVENT_UNAVAILABLE = "network_unavailable";

  static reachability_monitor& getInstance();

  // Probes in_url now and then in_interval_ms after each answer. Restarts when running.
  void start(const std::string& in_url, double in_interval_ms);
  // Stops probing; the last known state stays.
  void stop();
  bool running() const { return running_; }
  // The last answer; false before the first one.
  bool available() const { return available_; }
  bool known() const { return known_; }
  // Why the last probe found no server (the client's error text); "" after an answer.
  const std::string& last_error() const { return last_error_; }

  void clear();

 private:
  reachability_monitor() = default;
  void probe();
  void on_answer(bool in_reachable, const std::string& in_error);

  std::string url_;
  double interval_ms_ = 0;
  bool running_ = false;
  bool known_ = false;
  bool available_ = false;
  std::string last_error_;
  // Guards the probe answers and timers; start/stop renew it so those of an older run
  // are ignored.
  owner_token run_;
  uint64_t timer_ = 0;
  uint64_t probe_ = 0;
};

}  // namespace vesk::platform
