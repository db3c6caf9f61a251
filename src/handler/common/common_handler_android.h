#pragma once
// The general part of the platform handler: carries the game's web view, vibration and
// local-notification requests to the general extension and hands the player's identity
// to it for push registration. Owned by the platform handler.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/event_dispatcher.h"

namespace vesk::com::quill {
class extension;
}

namespace vesk::handler::common {

class common_handler_android {
 public:
  // Settings of the push registration: the push server address and the extension's own
  // 16-character key and IV (not the packet cipher's). None is configured on desktop.
  static inline std::string PUSH_SERVER_URL;
  static inline std::string EXTENSION_KEY;
  static inline std::string EXTENSION_IV;

  common_handler_android();
  ~common_handler_android();

  // Registers the five listeners once; true.
  bool init_info();
  // 0 not connected (also without an answer), 1 mobile data, 2 Wi-Fi.
  int32_t network_status();
  com::quill::extension& wrapper() { return *extension_; }

 private:
  void on_show_webpage(const platform::common_event& in_event);
  void on_set_user_info();
  void on_vibrate(const platform::common_event& in_event);
  void on_phone_noti(const platform::common_event& in_event);

  std::unique_ptr<com::quill::extension> extension_;
  bool did_add_listeners_ = false;
  std::vector<platform::listener_handle> listeners_;
};

}  // namespace vesk::handler::common
