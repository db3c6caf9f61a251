#include "logic/network/util/util_login.h"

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

void util_login::on_answer(const std::vector<std::string>& in_fields) {
  auto& session = Session::getInstance();
  if (in_fields.size() >= 2 && in_fields[1] == "ok") {
    session.set_db_idx(in_fields.size() >= 3 ? util_parse::to_int(in_fields[2]) : 0);
    session.set_did_login(true);
    session.server().signed_in();
    session.dispatch_event(Session::EVENT_SERVER_LOGIN_COMPLETE);
    return;
  }
  const std::string reason = in_fields.size() >= 3 ? in_fields[2] : std::string();
  if (reason == "notexist") {
    login_first_time_req();
    return;
  }
  services::popups().show_popup(vesk::common_lib::popup::popup_enums::POPUP_COMMON, "LOGIN_FAIL", "",
                                [] { game::game_etc_manager::getInstance().exit_game(); });
}

}  // namespace vesk::logic::network::util
