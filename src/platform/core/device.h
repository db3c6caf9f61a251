#pragma once
// Device services the game asks of the window: activation and deactivation (window
// focus), the back key (Escape), keep-awake (screen saver off) and the quit request.
// The window code reports what happens through notify_*() and reads the requests back;
// the game listens for "activate", "deactivate" and "back_key". Process-wide singleton.
#include "platform/core/event_dispatcher.h"

namespace vesk::platform {

class device_services : public event_dispatcher {
 public:
  static constexpr const char* EVENT_ACTIVATE = "activate";
  static constexpr const char* EVENT_DEACTIVATE = "deactivate";
  static constexpr const char* EVENT_BACK_KEY = "back_key";

  static device_services& getInstance();

  void notify_activate();
  void notify_deactivate();
  void notify_back_key();
  // False after a deactivation until the next activation.
  bool active() const { return active_; }

  void set_keep_awake(bool in_on) { keep_awake_ = in_on; }
  bool keep_awake() const { return keep_awake_; }

  // The game asks to close; the window code ends the frame loop when it sees it.
  void request_quit() { quit_requested_ = true; }
  bool quit_requested() const { return quit_requested_; }

  void clear();

 private:
  device_services() = default;

  bool active_ = true;
  bool keep_awake_ = false;
  bool quit_requested_ = false;
};

}  // namespace vesk::platform
