#pragma once
// Free-text lines to the game server's log ("log_add_req"), sent only when the build
// enables server logging. Process-wide and stateless.
#include <string>

namespace vesk::logic::log {

class log_connect_manager {
 public:
  static log_connect_manager& getInstance();

  // False when server logging is off; else what the request queue answers.
  bool log_add(const std::string& in_text);
  void send_action(const std::string&) {}
  bool log_debug(const std::string&) { return false; }

 private:
  log_connect_manager() = default;
};

}  // namespace vesk::logic::log
