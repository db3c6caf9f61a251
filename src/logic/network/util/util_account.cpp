#include "logic/network/util/util_account.h"

#include "logic/network/PacketIDManager.h"
#include "logic/network/Session.h"
#include "logic/network/http_connect.h"
#include "logic/network/util/util_parse.h"
#include "logic/user/user_data.h"
#include "platform/core/trace.h"
#include "platform/core/weak_call.h"

namespace vesk::logic::network::util {

bool util_account::account_register_req() {
  retry_.clear_timeout();
  attempts_ = 0;
  return send();
}

bool util_account::send() {
  auto& user = user::user_data::getInstance();
  if (user.uid().empty() || user.is_online_uid()) return false;
  ++attempts_;
  return http_connect::getInstance().send(
      PacketIDManager::PACKET_ACCOUNT_REGISTER_REQ, form_fields{{"uid", user.uid().substr(1)}},
      user.for_these_records(PacketIDManager::PACKET_ACCOUNT_REGISTER_REQ,
                             platform::weak_call(weak_from_this(), &util_account::on_answer)),
      true);
}

void util_account::on_answer(const std::vector<std::string>& in_fields) {
  if (in_fields.size() < 2) return;
  auto& user = user::user_data::getInstance();
  if (util_parse::to_int(in_fields[1]) == 1) {
    if (in_fields.size() < 3) return;
    // An issued uid that does not read is ignored as a missing one: the account step's time
    // limit takes over, and the local account stays.
    if (!util_parse::is_id(in_fields[2])) {
      util_parse::warn_unreadable(PacketIDManager::PACKET_ACCOUNT_REGISTER_REQ, "uid");
      return;
    }
    retry_.clear_timeout();
    user.set_issued_uid(in_fields[2]);
    Session::getInstance().dispatch_event(Session::EVENT_ACCOUNT_REGISTER_COMPLETE);
    return;
  }
  // The server refused this number (taken): draw another and ask again after a pause.
  // A server that refuses every number is not to be hammered: after a few refusals the
  // game plays offline with the local account.
  if (attempts_ >= MAX_ATTEMPTS) {
    platform::trace_warning("session",
                            "account registration refused " + std::to_string(attempts_) + " times; playing offline");
    Session::getInstance().set_network_disable(true, "account");
    Session::getInstance().dispatch_event(Session::EVENT_ACCOUNT_REGISTER_COMPLETE);
    return;
  }
  user.make_random_uid();
  double delay = FIRST_RETRY_MS;
  for (int i = 1; i < attempts_; ++i) delay *= 2;
  retry_.set_timeout([this] { send(); }, delay);
}

}  // namespace vesk::logic::network::util
