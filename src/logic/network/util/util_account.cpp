#include "logic/network/util/util_account.h"

#include "logic/network/PacketIDManager.h"
#include "logic/network/Session.h"
#include "logic/network/http_connect.h"
#include "logic/network/util/util_parse.h"
#include "logic/user/user_data.h"

namespace vesk::logic::network::util {

bool util_account::account_register_req() {
  auto& user = user::user_data::getInstance();
  if (user.uid().empty() || user.is_online_uid()) return false;
  return http_connect::getInstance().send(
      PacketIDManager::PACKET_ACCOUNT_REGISTER_REQ, form_fields{{"uid", user.uid().substr(1)}},
      [this](const std::vector<std::string>& in_fields) { on_answer(in_fields); }, true);
}

void util_account::on_answer(const std::vector<std::string>& in_fields) {
  if (in_fields.size() < 2) return;
  auto& user = user::user_data::getInstance();
  if (util_parse::to_int(in_fields[1]) == 1) {
    if (in_fields.size() < 3) return;
    user.set_uid(in_fields[2]);
    Session::getInstance().dispatch_event(Session::EVENT_ACCOUNT_REGISTER_COMPLETE);
    return;
  }
  // The server refused this number (taken): draw another and ask again; the account
  // state's own time limit ends the attempts.
  user.make_random_uid();
  account_register_req();
}

}  // namespace vesk::logic::network::util
