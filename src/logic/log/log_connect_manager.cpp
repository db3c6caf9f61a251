/*
 * Passes one text line to the request layer with the uid held at the time of the call; the enable
 * check comes first, so with server logging off no request is built.
 */
#include "logic/log/log_connect_manager.h"

#include "conf.h"
#include "logic/network/http_connect.h"
#include "logic/user/user_data.h"

namespace vesk::logic::log {

log_connect_manager& log_connect_manager::getInstance() {
  static log_connect_manager instance;
  return instance;
}

bool log_connect_manager::log_add(const std::string& in_text) {
  if (!conf::is_server_log_enable()) return false;
  // The server's log takes database index 0 whatever the login gave.
  network::form_fields fields{{"uid", user::user_data::getInstance().uid()}, {"str", in_text}, {"db_idx", "0"}};
  return network::http_connect::getInstance().send("log_add_req", fields, nullptr, true);
}

}  // namespace vesk::logic::log
