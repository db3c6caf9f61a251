#include "logic/network/util/util_server.h"

#include "common_lib/stage/stage_enum.h"
#include "conf.h"
#include "logic/game/boot_loader.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/log/log_connect_manager.h"
#include "logic/network/Session.h"
#include "logic/network/http_connect.h"
#include "logic/services/popup_service.h"
#include "logic/services/registry.h"
#include "logic/services/stage_service.h"
#include "logic/user/user_data.h"
#include "platform/core/trace.h"

namespace vesk::logic::network::util {

namespace {
constexpr const char* SERVER_SWITCH_TAG = "Session";
}  // namespace

bool util_server::set_network_disable(bool in_add_login_count, const std::string& in_reason,
                                      const std::string& in_cause) {
  auto& gm = game::game_manager::getInstance();
  if (conf::is_debug()) gm.dispatch_debug_msg("network disable : " + in_reason);
  if (is_disable_force_) return false;
  if (!in_add_login_count) is_disable_force_ = true;
  offline_reason_ = in_reason.empty() ? "switched offline" : in_reason;
  auto& session = Session::getInstance();
  if (session.did_login()) user::user_data::getInstance().login_offline(in_add_login_count);
  // Only the switch of a session that used the server is reported: a later failure while
  // already offline (a late error of a dropped request) repeats nothing.
  if (conf::use_server()) {
    const std::string until = is_disable_force_ ? "the game signs in again" : "the server answers";
    platform::trace_warning(SERVER_SWITCH_TAG,
                            (in_cause.empty() ? "offline (" + offline_reason_ + ")" : "offline: " + in_cause) +
                                "; online features are refused until " + until);
  }
  conf::set_use_server(false);
  session.set_did_login(false);
  http_connect::getInstance().reset();
  session.dispatch_server_status(false);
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
    user.set_save_version(user.save_version() - 1);
  }
  session.dispatch_server_status(true);
  platform::trace_warning(SERVER_SWITCH_TAG, "online again (" + in_reason + "): the game server answers");
  if (conf::is_server_log_enable()) log::log_connect_manager::getInstance().log_add("connection again : " + in_reason);
  return true;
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
