#include "logic/network/util/network_checker.h"

#include <string>

#include "conf.h"
#include "logic/network/Session.h"
#include "platform/core/reachability.h"
#include "platform/core/trace.h"

namespace vesk::logic::network::util {

namespace {
constexpr const char* NETWORK_CHECKER_TAG = "network checker";
// The offline periods' lines all stand under the session's tag.
constexpr const char* NETWORK_CHECKER_SESSION_TAG = "Session";
// What ends a time offline that no answer of a server can end: another start.
constexpr const char* UNTIL_STARTED_WITH_SERVER =
    "; online features are refused for this run, until the game is started with --server in a row that uses one";
}  // namespace

bool network_checker::start() {
  auto& monitor = platform::reachability_monitor::getInstance();
  if (started_) {
    Session::getInstance().dispatch_server_status(is_available());
    return false;
  }
  started_ = true;
  const std::string base = conf::server_info_ip();
  if (base.empty()) {
    // No server configured: offline from the start, and the boot hears it at once. The
    // one line of this offline session; its refused requests are traces.
    platform::trace_warning(NETWORK_CHECKER_SESSION_TAG,
                            std::string("offline: no game server given") + UNTIL_STARTED_WITH_SERVER);
    conf::set_use_server(false);
    Session::getInstance().dispatch_server_status(false);
    return true;
  }
  // A row that never uses the server stays offline whatever the monitor finds.
  if (!conf::use_server())
    platform::trace_warning(NETWORK_CHECKER_SESSION_TAG,
                            std::string("offline: this mode uses no game server") + UNTIL_STARTED_WITH_SERVER);
  watching_ = true;
  on_available_ = platform::listen(monitor, platform::reachability_monitor::EVENT_AVAILABLE,
                                   [this](const platform::common_event&) { on_status(true); });
  on_unavailable_ = platform::listen(monitor, platform::reachability_monitor::EVENT_UNAVAILABLE,
                                     [this](const platform::common_event&) { on_status(false); });
  monitor.start(base + "state_check.php", CHECK_INTERVAL_MS);
  return true;
}

bool network_checker::is_available() const {
  if (!watching_) return false;
  return platform::reachability_monitor::getInstance().available();
}

void network_checker::on_status(bool in_available) {
  if (conf::is_debug())
    platform::trace(NETWORK_CHECKER_TAG, std::string("Status change. Current status: ") +
                                             (in_available ? "true" : "false") +
                                             ", code : " + (in_available ? "1" : "0"));
  auto& session = Session::getInstance();
  if (!in_available) {
    // Kept in the log in every mode (the offline switch's warning): a player told
    // "offline" can see which address failed and why.
    const std::string& error = platform::reachability_monitor::getInstance().last_error();
    session.set_network_disable(true, "network",
                                "the game server cannot be reached: " + conf::server_info_ip() + "state_check.php" +
                                    (error.empty() ? std::string() : " (" + error + ")"));
    return;
  }
  if (!conf::use_server()) {
    if (!session.connect_again("network")) session.dispatch_server_status(false);
    return;
  }
  session.dispatch_server_status(true);
}

void network_checker::clear() {
  on_available_.reset();
  on_unavailable_.reset();
  if (watching_) platform::reachability_monitor::getInstance().stop();
  started_ = false;
  watching_ = false;
}

}  // namespace vesk::logic::network::util
