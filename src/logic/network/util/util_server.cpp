#include "logic/network/util/util_server.h"

#include <algorithm>

#include "common_lib/stage/stage_enum.h"
#include "conf.h"
#include "logic/game/boot_loader.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/log/log_connect_manager.h"
#include "logic/network/Session.h"
#include "logic/network/http_connect.h"
#include "logic/network/util/util_platform.h"
#include "logic/services/popup_service.h"
#include "logic/services/registry.h"
#include "logic/services/stage_service.h"
#include "logic/user/user_data.h"
#include "platform/core/trace.h"

namespace vesk::logic::network::util {

namespace {
constexpr const char* SERVER_SWITCH_TAG = "Session";

// The two watchers that bring a session back by themselves: the request queue probes the
// game server after its own failures ("con response", "con : " + URL) and the network
// monitor reports when it reaches the server again ("network").
bool is_watched(const std::string& in_reason) {
  return in_reason == "network" || in_reason == "con response" || in_reason.starts_with("con : ");
}

// What answered, in words, for the line that closes an offline period.
std::string what_answered(const std::string& in_reason) {
  if (in_reason == "con") return "the game server answers the request queue's probe";
  if (in_reason == "network") return "the network monitor reaches the game server";
  return "the game server answers (" + in_reason + ")";
}
}  // namespace

std::string util_server::offline_until(const std::string& in_reason) const {
  // A reconnect takes up the login of this run: without one, or forced offline, only a
  // re-login (the reconnect question of an online feature) brings the server back, and
  // the boot turns the server on again only in the phone rows.
  if (!is_disable_force_ && Session::getInstance().db_idx() != -1 && is_watched(in_reason)) return "the server answers";
  return conf::is_mobile() ? "the game signs in again" : "the game is started again";
}

bool util_server::set_network_disable(bool in_add_login_count, const std::string& in_reason,
                                      const std::string& in_cause) {
  return switch_offline(in_add_login_count, in_reason, in_cause, true);
}

bool util_server::set_offline_without_addresses(const std::string& in_cause) {
  // The boot moves on by the address-list step's own event, so no status is sent.
  return switch_offline(true, "ip get", in_cause, false);
}

bool util_server::switch_offline(bool in_add_login_count, const std::string& in_reason, const std::string& in_cause,
                                 bool in_send_status) {
  auto& gm = game::game_manager::getInstance();
  if (conf::is_debug()) gm.dispatch_debug_msg("network disable : " + in_reason);
  if (is_disable_force_) return false;
  if (!in_add_login_count) is_disable_force_ = true;
  offline_reason_ = in_reason.empty() ? "switched offline" : in_reason;
  auto& session = Session::getInstance();
  if (session.did_login()) user::user_data::getInstance().login_offline(in_add_login_count);
  // Only the switch of a session that used the server is reported: a later failure while
  // already offline (a late error of a dropped request) repeats nothing.
  if (conf::use_server())
    platform::trace_warning(SERVER_SWITCH_TAG,
                            (in_cause.empty() ? "offline (" + offline_reason_ + ")" : "offline: " + in_cause) +
                                "; online features are refused until " + offline_until(in_reason));
  conf::set_use_server(false);
  session.set_did_login(false);
  http_connect::getInstance().reset();
  if (in_send_status) session.dispatch_server_status(false);
  return true;
}

bool util_server::connect_again(const std::string& in_reason) {
  auto& session = Session::getInstance();
  if (is_disable_force_ || session.did_login() || session.db_idx() == -1) return false;
  session.set_did_login(true);
  conf::set_use_server(true);
  offline_reason_.clear();
  auto& user = user::user_data::getInstance();
  if (user.is_recent_login_offline()) {
    user.set_is_recent_login_offline(false);
    // The count the offline switch added is taken back, but never below the version the
    // server was told or answered in this run: a mark carried from an earlier run added
    // nothing now, and a device below the server's version takes the next sync for another
    // device's.
    user.set_save_version(
        std::max(user.save_version() - 1, std::min(user.save_version(), session.platform().server_version())));
  }
  session.dispatch_server_status(true);
  // The warning says in words what answered; the debug rows' trace keeps the reason word.
  platform::trace_warning(SERVER_SWITCH_TAG, "online again: " + what_answered(in_reason));
  if (conf::is_debug()) platform::trace(SERVER_SWITCH_TAG, "connection again : " + in_reason);
  if (conf::is_server_log_enable()) log::log_connect_manager::getInstance().log_add("connection again : " + in_reason);
  return true;
}

void util_server::signed_in() {
  if (offline_reason_.empty()) return;
  offline_reason_.clear();
  platform::trace_warning(SERVER_SWITCH_TAG, "online again: the game signed in again, which ends the offline period");
}

bool util_server::re_login() {
  is_disable_force_ = false;
  auto& gm = game::game_manager::getInstance();
  gm.dispatch_event(game::game_enum::EVENT_RE_LOGIN);
  game::boot_loader::getInstance().set_state_data_load_complete();
  services::popups().hide_all();
  return services::stages().change_stage(common_lib::stage::stage_enum::ID_LOGIN);
}

}  // namespace vesk::logic::network::util
