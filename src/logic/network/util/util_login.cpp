/*
 * Signs the player's uid in to the game server, and sends the first-time request when the server
 * answers that it does not know the uid. Both requests answer into on_answer, which records the
 * login in Session and announces it, or else shows a popup that leads to the game's exit. A
 * request that http_connect drops never gets there, so a caller waiting for the login event needs
 * its own time limit.
 */
#include "logic/network/util/util_login.h"

#include <limits>
#include <string>

#include "common_lib/popup/popup_enums.h"
#include "logic/game/game_etc_manager.h"
#include "logic/network/PacketIDManager.h"
#include "logic/network/Session.h"
#include "logic/network/http_connect.h"
#include "logic/network/util/util_parse.h"
#include "logic/network/util/util_server.h"
#include "logic/services/popup_service.h"
#include "logic/services/registry.h"
#include "logic/user/user_data.h"
#include "platform/core/weak_call.h"

namespace vesk::logic::network::util {

bool util_login::login_req() {
  const std::string& uid = user::user_data::getInstance().uid();
  if (Session::getInstance().did_login() || uid.empty()) return false;
  return http_connect::getInstance().send(PacketIDManager::PACKET_LOGIN_REQ, form_fields{{"uid", uid}},
                                          platform::weak_call(weak_from_this(), &util_login::on_answer), true);
}

bool util_login::login_first_time_req() {
  const std::string& uid = user::user_data::getInstance().uid();
  if (Session::getInstance().did_login()) return false;
  return http_connect::getInstance().send(PacketIDManager::PACKET_LOGIN_FIRST_TIME_REQ, form_fields{{"uid", uid}},
                                          platform::weak_call(weak_from_this(), &util_login::on_answer), true);
}

int32_t util_login::read_db_idx(const std::string& in_field) {
  // A database index is a whole number from 0, short of the largest 32-bit one (where a
  // number too large would be clamped); anything else is none, taken as 0 with a warning.
  const auto v = util_parse::strict_int32(in_field);
  // "41" gives 41; "-1" and "2147483647" give 0 with the warning.
  if (v && *v >= 0 && *v < std::numeric_limits<int32_t>::max()) return *v;
  util_parse::warn_unreadable(PacketIDManager::PACKET_LOGIN_REQ, "db_idx");
  return 0;
}

void util_login::on_answer(const std::vector<std::string>& in_fields) {
  auto& session = Session::getInstance();
  if (in_fields.size() >= 2 && in_fields[1] == "ok") {
    // A bare "h|ok" is still a login: the index is 0, without a warning.
    session.set_db_idx(in_fields.size() >= 3 ? read_db_idx(in_fields[2]) : 0);
    // Index and flag are set before the event goes out, so its listeners already find them in
    // Session.
    session.set_did_login(true);
    session.server().signed_in();
    session.dispatch_event(Session::EVENT_SERVER_LOGIN_COMPLETE);
    return;
  }
  // Field 2 is the index after "ok" but the reason otherwise; an answer too short to have one ends
  // at the popup.
  const std::string reason = in_fields.size() >= 3 ? in_fields[2] : std::string();
  if (reason == "notexist") {
    login_first_time_req();
    return;
  }
  services::popups().show_popup(vesk::common_lib::popup::popup_enums::POPUP_COMMON, "LOGIN_FAIL", "",
                                [] { game::game_etc_manager::getInstance().exit_game(); });
}

}  // namespace vesk::logic::network::util
