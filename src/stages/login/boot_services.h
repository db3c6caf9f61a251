#pragma once
// What the boot states ask of the server connection, the saves, the player record,
// popups and tutorials. The login stage reaches these through one installed instance
// (the default uses the game's real services); tests install a fake to walk the boot
// without a server. Process-wide; reset() restores the default.
#include <memory>
#include <string>

namespace vesk::platform {
class event_dispatcher;
}

namespace vesk::stages::login {

class boot_services {
 public:
  virtual ~boot_services() = default;

  static boot_services& get();
  static void install(std::shared_ptr<boot_services> in_services);
  static void reset();

  // Senders of "next_state_after_*", "account_register_complete" and
  // "server_login_complete" (the session), and of "event_received_basic_info_packet".
  virtual platform::event_dispatcher& session_events() = 0;
  virtual platform::event_dispatcher& basic_info_events() = 0;

  // Network check, server list, version.
  virtual void network_check_start() = 0;
  virtual bool is_network_available() = 0;
  // Turns the session offline with a reason (sends "server_status_result" false).
  virtual void set_network_disable(const std::string& in_reason) = 0;
  // Sends completion itself when the list is already held; false when not sent.
  virtual bool send_server_ip_get_req() = 0;
  virtual bool send_current_version_req() = 0;
  virtual bool need_major_update() = 0;
  virtual bool check_version() = 0;
  virtual bool is_popup_showing(int in_kind) = 0;
  virtual bool show_popup(int in_kind, bool in_argument) = 0;

  // Terms, resources.
  virtual bool did_accept_terms() = 0;
  virtual void set_did_accept_terms(bool in_on) = 0;
  virtual void sound_load() = 0;

  // Identity and saves.
  virtual bool has_platform_id() = 0;
  virtual void clear_platform_id() = 0;
  // save_data_manager.sync(-1, false); false when refused.
  virtual bool save_sync_start() = 0;
  // Adopts the platform uid and makes a local uid when there is none.
  virtual void account_make() = 0;
  virtual bool is_online_uid() = 0;
  virtual bool account_register_req() = 0;
  virtual void basic_info_reset() = 0;
  virtual void login_offline() = 0;
  virtual bool server_initialize() = 0;
  // False when the batch was already sent since the last reset.
  virtual bool send_basic_info_req() = 0;
  virtual bool did_login() = 0;

  // Enter-game steps: the version guard's save reset, the stamp, a step of the
  // repairs, refreshes and requests (2 to 20, 22), the speed buff and the hand-over.
  virtual void reset_save_version_for_newer_save() = 0;
  virtual void write_game_version(const std::string& in_version) = 0;
  virtual void enter_game_step(int in_step) = 0;
  virtual int game_speed_buff_type() = 0;
  virtual void game_speed_buff(int in_type, int in_seconds) = 0;
  virtual bool is_tutorial_finished(int in_id) = 0;
  // The server answered the ban check with a ban: the boot goes no further.
  virtual bool is_banned() = 0;
  virtual bool start_tutorial(int in_id) = 0;
};

}  // namespace vesk::stages::login
