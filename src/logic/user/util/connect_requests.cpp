/*
 * Small stateless helpers behind the account requests: they build the common form fields, pass
 * requests to the connection, and name owed work as plain strings. The uid, database index and
 * clock are read from their singletons at each call, so a request carries the values of the moment
 * it is built.
 */
#include "logic/user/util/connect_requests.h"

#include <utility>

#include "logic/game/game_manager.h"
#include "logic/network/Session.h"
#include "logic/save_data/util/util_save.h"
#include "logic/user/user_data.h"

namespace vesk::logic::user::util::connect {

network::form_fields uid_db_idx(bool in_zero_for_negative) {
  int32_t db_idx = network::Session::getInstance().db_idx();
  if (in_zero_for_negative && db_idx < 0) db_idx = 0;
  return {{"uid", user_data::getInstance().uid()}, {"db_idx", std::to_string(db_idx)}};
}

bool send(const char* in_name, network::form_fields in_fields, network::http_connect::answer_fn in_fn) {
  return network::http_connect::getInstance().send(in_name, std::move(in_fields), std::move(in_fn), true);
}

bool in_servers_form(const std::vector<std::string>& in_answer) {
  return !in_answer.empty() && in_answer[0] == network::http_connect::ANSWER_HEADER;
}

// The leading word keeps the two kinds of name apart: kind "a" for account "b" gives "list|a|b",
// which no "request|" name can equal.
std::string owed_list(const std::string& in_kind, const std::string& in_account) {
  return "list|" + in_kind + "|" + in_account;
}

std::string owed_request(const std::string& in_item) { return "request|" + in_item; }

double now_ms() { return game::game_manager::getInstance().current_date_time(); }

bool upload_under_way() {
  // Any queued request counts here, whatever it is for.
  return logic::save_data::save_data_manager::getInstance().saver().is_building() ||
         network::http_connect::getInstance().queue_size() > 0;
}

}  // namespace vesk::logic::user::util::connect
