/*
 * Asks the server-information host for the store's client version and turns the answer into update
 * flags. The answer comes to on_answer, which compares the versions, sets the flags or switches
 * the session offline, and then lets the boot go on through an event.
 */
#include "logic/network/util/util_update.h"

#include "conf.h"
#include "logic/network/Session.h"
#include "logic/network/http_connect.h"
#include "logic/network/util/util_parse.h"
#include "platform/core/weak_call.h"

namespace vesk::logic::network::util {

int util_update::compare_with_client(const std::string& in_server_version) {
  const auto server = http_connect::split(in_server_version, '.');
  const auto client = http_connect::split(conf::CURRENT_VERSION, '.');
  // A text such as "1.2" ends here with -2, before any part is read as a number.
  if (server.size() != 3) return -2;
  const int32_t s[3] = {util_parse::to_int(server[0]), util_parse::to_int(server[1]), util_parse::to_int(server[2])};
  const int32_t c[3] = {util_parse::to_int(client[0]), util_parse::to_int(client[1]), util_parse::to_int(client[2])};
  // A higher minor number is a major update too.
  if (s[0] != c[0]) return s[0] > c[0] ? 2 : -1;
  if (s[1] != c[1]) return s[1] > c[1] ? 2 : -1;
  // With client 1.4.2, server 1.4.3 gives 1, 1.5.0 gives 2, and 1.4.2 itself gives -1, so an equal
  // version asks for no update.
  return s[2] > c[2] ? 1 : -1;
}

std::string util_update::version_page() {
  // The desktop is never an iOS device.
  if (conf::is_test() || conf::is_play_store()) return "game_version_play_store_req.php";
  return "game_version_one_store_req.php";
}

bool util_update::send_current_version_req() {
  const std::string base = conf::server_info_ip();
  if (base.empty()) return false;
  return http_connect::getInstance().send_with_url(
      base + version_page(), form_fields{}, platform::weak_call(weak_from_this(), &util_update::on_answer), true);
}

void util_update::on_answer(const std::vector<std::string>& in_fields) {
  auto& session = Session::getInstance();
  const int cmp = in_fields.size() >= 2 ? compare_with_client(in_fields[1]) : -2;
  if (cmp == -2) {
    session.set_network_disable(true, "version");
  } else if (cmp == 2) {
    need_major_update_ = true;
    newer_version_known_ = true;
  } else if (cmp == 1) {
    need_minor_update_ = true;
    newer_version_known_ = true;
  }
  // Sent for every outcome, also after going offline, and last, so a listener already finds the
  // flags set.
  session.dispatch_event(Session::EVENT_NEXT_STATE_AFTER_SERVER_MAINTENANCE_CHECK);
}

}  // namespace vesk::logic::network::util
