/*
 * Runs a cycle of probe, answer and timer. The next timer is set only once an answer is in, so the
 * probes of one run do not overlap. Both callbacks are guarded by the run's token, which stop()
 * renews to cut the cycle at either point.
 */
#include "platform/core/reachability.h"

#include <algorithm>

#include "platform/core/event_loop.h"
#include "platform/core/http.h"
#include "platform/core/reset_registry.h"

namespace vesk::platform {

reachability_monitor& reachability_monitor::getInstance() {
  static reachability_monitor instance;
  static const bool joined = reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

void reachability_monitor::start(const std::string& in_url, double in_interval_ms) {
  // Ends the earlier run but keeps its last answer, so a restart that finds the same state sends
  // no event.
  stop();
  url_ = in_url;
  interval_ms_ = std::max(0.0, in_interval_ms);
  running_ = true;
  probe();
}

void reachability_monitor::stop() {
  run_.renew();
  running_ = false;
  // An id of 0 means nothing is pending.
  if (timer_) event_loop::getInstance().clear_timeout(timer_);
  if (probe_) http_client::getInstance().cancel(probe_);
  timer_ = 0;
  probe_ = 0;
}

void reachability_monitor::probe() {
  // When the timer led here it has already fired, so its id must not be cancelled later.
  timer_ = 0;
  http_options opts;
  // A probe never outlives a short wait: the answer matters more than its body.
  opts.connect_timeout_ms = 5000;
  opts.total_timeout_ms = 10000;
  auto on_reply = run_.guard([](const http_result& in_r) {
    // A reply with any status proves the network and the server are there.
    const bool reachable = in_r.ok || in_r.status > 0;
    reachability_monitor::getInstance().on_answer(reachable, reachable ? std::string() : in_r.error);
  });
  probe_ = http_client::getInstance().post(url_, "", on_reply, opts);
}

void reachability_monitor::on_answer(bool in_reachable, const std::string& in_error) {
  if (!running_) return;
  probe_ = 0;
  // Without the known_ test, a first answer of unreachable would match the initial false and go
  // unreported.
  bool changed = !known_ || available_ != in_reachable;
  known_ = true;
  available_ = in_reachable;
  last_error_ = in_error;
  auto on_timeout = run_.guard([] {
    auto& self = reachability_monitor::getInstance();
    if (self.running_) self.probe();
  });
  timer_ = event_loop::getInstance().set_timeout(on_timeout, interval_ms_);
  // Last: a listener may stop or restart the monitor.
  if (changed) dispatch_event_with(in_reachable ? EVENT_AVAILABLE : EVENT_UNAVAILABLE);
}

void reachability_monitor::clear() {
  stop();
  known_ = false;
  available_ = false;
  last_error_.clear();
  url_.clear();
  interval_ms_ = 0;
  remove_event_listeners();
}

}  // namespace vesk::platform
