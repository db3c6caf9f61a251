#pragma once
// The session's offline switch, reconnection and re-login, and the forced-offline flag
// that only a re-login clears (ban, duplicate login, version too low, the offline choice
// of the sync popup). Owned by Session.
#include <string>

namespace vesk::logic::network::util {

class util_server {
 public:
  // When this turns a session that used the server offline, one warning says so: in_cause
  // when given (the failed request and why), else in_reason, and what ends the period (the
  // server answering, a re-login or a new start). That is the one line of the offline
  // period; the requests refused during it are traces.
  bool set_network_disable(bool in_add_login_count, const std::string& in_reason, const std::string& in_cause = {});
  // The same switch when the address list gave no game server (in_cause says how), but
  // without "server_status_result": the boot goes on offline from the address-list step.
  bool set_offline_without_addresses(const std::string& in_cause);
  // Back online leaves a line too, closing the period: what answered, in words.
  bool connect_again(const std::string& in_reason);
  // A login answered ok. When it ends an offline period (a re-login from the reconnect
  // question), one line says the sign-in ended it, as a reconnect's line does.
  void signed_in();
  bool re_login();
  bool is_disable_force() const { return is_disable_force_; }
  // Why the game last went offline ("" while online or before it ever went offline).
  const std::string& offline_reason() const { return offline_reason_; }

 private:
  bool switch_offline(bool in_add_login_count, const std::string& in_reason, const std::string& in_cause,
                      bool in_send_status);
  // The end of an offline period that a switch for in_reason starts, as its line says it.
  std::string offline_until(const std::string& in_reason) const;

  bool is_disable_force_ = false;
  std::string offline_reason_;
};

}  // namespace vesk::logic::network::util
