#include "logic/network/util/util_ip.h"

#include "conf.h"
#include "logic/network/Session.h"
#include "logic/network/http_connect.h"
#include "logic/network/server_info_manager.h"
#include "logic/network/util/util_parse.h"
#include "logic/network/util/util_server.h"
#include "platform/core/trace.h"
#include "platform/core/weak_call.h"

namespace vesk::logic::network::util {

namespace {
// An address list's answer is a few short fields; a page of garbage is cut in the line.
constexpr std::size_t ANSWER_EXCERPT_BYTES = 80;
}  // namespace

bool util_ip::send_server_ip_get_req() {
  auto& session = Session::getInstance();
  if (!server_info_manager::getInstance().ip().empty()) {
    session.dispatch_event(Session::EVENT_NEXT_STATE_AFTER_SERVER_IP_GET);
    return true;
  }
  const std::string base = conf::server_info_ip();
  if (base.empty()) return false;
  return http_connect::getInstance().send_with_url(base + "server_ip_get_req.php", form_fields{},
                                                   platform::weak_call(weak_from_this(), &util_ip::on_answer), true);
}

void util_ip::on_answer(const std::vector<std::string>& in_fields) {
  auto& list = server_info_manager::getInstance();
  const bool accepted = in_fields.size() >= 3 && in_fields[1] == "ok" && util_parse::to_int(in_fields[2]) == 1;
  bool ok = accepted;
  if (ok) {
    list.reset();
    int pushed = 0;
    for (std::size_t i = 3; i < in_fields.size(); ++i)
      if (list.push_ip(in_fields[i])) ++pushed;
    ok = pushed > 0;
    if (ok) list.set_pay_url();
  }
  if (!ok) {
    // A server was given and answered: the line says what its answer lacked, and the
    // refusals that follow name this switch rather than a missing server.
    const std::string how = accepted ? "was empty" : in_fields.size() < 2 ? "was not given" : "was refused";
    Session::getInstance().server().set_offline_without_addresses(
        "the game server's address list " + how + " (server_ip_get_req answered \"" +
        platform::log_excerpt(http_connect::getInstance().answer_text(), ANSWER_EXCERPT_BYTES) + "\")");
    // Also when a forced switch refused: the boot goes on without a server either way.
    conf::set_use_server(false);
  }
  Session::getInstance().dispatch_event(Session::EVENT_NEXT_STATE_AFTER_SERVER_IP_GET);
}

}  // namespace vesk::logic::network::util
