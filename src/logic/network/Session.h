#pragma once
// The game's single face toward the game server: the network monitor, the login state
// of the run (did_login) and the server database index (db_idx), the address list,
// login and account registration, the switch into and out of offline play, the version
// checks, the platform-link requests and the save upload, and the gate every server
// feature asks first. Process-wide singleton, an event dispatcher (listeners attach to
// Session::getInstance()); it owns the helpers it delegates to. clear() for tests.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/event_dispatcher.h"

namespace vesk::logic::network::util {
class network_checker;
class util_platform;
class util_account;
class util_login;
class util_maintenance;
class util_ip;
class util_update;
class util_server;
}  // namespace vesk::logic::network::util

namespace vesk::logic::network {

class Session : public platform::event_dispatcher {
 public:
  static constexpr const char* EVENT_NEXT_STATE_AFTER_SERVER_IP_GET = "next_state_after_server_ip_get";
  static constexpr const char* EVENT_NEXT_STATE_AFTER_SERVER_MAINTENANCE_CHECK =
      "next_state_after_server_maintenance_check";
  static constexpr const char* EVENT_RECEIVED_MAINTENANCE_REQ_PACKET = "received_maintenance_req_packet";
  static constexpr const char* EVENT_ACCOUNT_REGISTER_COMPLETE = "account_register_complete";
  static constexpr const char* EVENT_SERVER_LOGIN_COMPLETE = "server_login_complete";

  // Popup kinds this class asks for.

  static Session& getInstance();
  ~Session() override;

  // --- network and status ---
  bool network_check_start();
  bool is_network_available() const;
  void dispatch_server_status(bool in_available);
  // Sends an event of that name from the session, payload {data: null}.
  void dispatch_event(const std::string& in_name);

  // --- login and account ---
  bool initialize();
  bool connect();
  void reset_connect() { did_login_ = false; }
  bool account_register_req();
  bool did_login() const { return did_login_; }
  void set_did_login(bool in_on) { did_login_ = in_on; }
  int32_t db_idx() const { return db_idx_; }
  void set_db_idx(int32_t in_idx) { db_idx_ = in_idx; }

  bool send_server_ip_get_req();

  // --- versions ---
  // True when the local save may be used and uploaded by this client.
  bool check_version() const;
  bool send_current_version_req();
  bool need_major_update() const;
  bool need_minor_update() const;
  void reset_need_minor_update();
  bool send_maintenance_req();
  bool is_maintenance_state() const;

  // --- offline play ---
  // Goes offline; a session that used the server leaves one warning saying why (in_cause
  // when given: the failed request and its cause, else in_reason).
  bool set_network_disable(bool in_add_login_count, const std::string& in_reason, const std::string& in_cause = {});
  bool connect_again(const std::string& in_reason);
  bool re_login();
  bool is_disable_force() const;
  // Why the game last went offline (the failed request, a duplicate login, ...); "" while
  // online or before it ever went offline.
  const std::string& offline_reason() const;
  // The failed request and its cause that made the latest switch ("" for a switch made
  // for another reason: a duplicate login, ...).
  const std::string& offline_cause() const { return offline_cause_; }

  // --- platform link ---
  bool platform_get_req(int32_t in_type, const std::string& in_id);
  bool platform_version_set_req(int32_t in_type, const std::string& in_id, int32_t in_version);
  bool platform_version_get_req();
  bool platform_add_req(int32_t in_type, const std::string& in_id, const std::string& in_uid, int32_t in_version);
  // The unlink: refused for a type below 0 or an empty id; otherwise it reserves the
  // save version + 10 for the next sign-in and sends. Its answer resets every saved
  // group, unless in_on_done is given: that then runs instead, exactly once, with true on
  // the answer, false on a refusal (before this returns) or when the transport drops the
  // request unanswered (on a later loop pass).
  using remove_done_fn = std::function<void(bool in_answered)>;
  bool platform_remove_req(int32_t in_type, const std::string& in_id, remove_done_fn in_on_done = nullptr);

  // --- save upload ---
  bool save_data_req(const std::string& in_document);

  // --- popups and gate ---
  void show_error_popup(const std::string& in_text = "", std::function<void()> in_callback = nullptr);
  // The player's save button: in_occasion names it ("the 저장 button of ...") in the
  // warning of a save that then fails.
  bool sync_manual(const std::string& in_occasion);
  // The function a request was asked from, taken where the call is written (a default
  // argument), so a refusal's trace names it without every caller passing its name.
  struct call_site {
    const char* function = "";
    static constexpr call_site current(const char* in_function = __builtin_FUNCTION()) { return {in_function}; }
  };
  // Whether a feature of the game server can be used now. With in_show_connect_popup the
  // player asked for one: a refusal puts the reconnect question and leaves one trace,
  // naming the asking function (in_where) and why it was refused (the offline period's
  // own warning says why the game is offline).
  bool is_server_contents_enable(bool in_show_connect_popup = true, call_site in_where = call_site::current());
  // Shows popup kind 14 (duplicate login).
  void show_duplicate_popup();

  util::network_checker& checker() { return *network_checker_; }
  util::util_platform& platform() { return *util_platform_; }
  util::util_update& update() { return *util_update_; }
  util::util_maintenance& maintenance() { return *util_maintenance_; }
  util::util_server& server() { return *util_server_; }

  // Back to the start of a process (tests): not logged in, db_idx -1, helpers fresh.
  void clear();

 private:
  Session();
  void make_helpers();
  // The reconnect question; confirmed, it logs in again, or, without a network, says so in
  // the error message, whose button puts the question again.
  void show_reconnect_popup();
  bool show_popup_kind(int in_kind, const std::string& in_key, const std::string& in_text,
                       std::function<void()> in_on_confirm);

  bool did_login_ = false;
  int32_t db_idx_ = -1;
  std::string offline_cause_;

  std::unique_ptr<util::network_checker> network_checker_;
  std::shared_ptr<util::util_platform> util_platform_;
  std::shared_ptr<util::util_account> util_account_;
  std::shared_ptr<util::util_login> util_login_;
  std::shared_ptr<util::util_maintenance> util_maintenance_;
  std::shared_ptr<util::util_ip> util_ip_;
  std::shared_ptr<util::util_update> util_update_;
  std::unique_ptr<util::util_server> util_server_;
};

}  // namespace vesk::logic::network
