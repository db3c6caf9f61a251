/*
 * Asks the server for a maintenance window, keeps its start and end, and compares them with the
 * local clock to choose what the player sees. The answer handler stores or clears both ends,
 * announces them and then moves the session on. The popup and the timer form a loop through the
 * window check, which shows the message again while the window lasts and asks the server anew once
 * it has ended. Callbacks hold only weak references, so a pending popup or timer does not keep the
 * object alive.
 */
#include "logic/network/util/util_maintenance.h"

#include "conf.h"
#include "logic/network/PacketIDManager.h"
#include "logic/network/Session.h"
#include "logic/network/http_connect.h"
#include "logic/network/util/util_parse.h"
#include "platform/core/event_loop.h"
#include "platform/core/weak_call.h"

namespace vesk::logic::network::util {

namespace {
platform::local_date now_local() {
  auto& c = platform::current_clock();
  return c.local_date_of(c.epoch_ms());
}
// Replaces the first "{0}" and then the first "{1}"; a template lacking either mark is left as it
// is there.
std::string fill(std::string in_text, const std::string& in_a, const std::string& in_b) {
  auto p = in_text.find("{0}");
  if (p != std::string::npos) in_text.replace(p, 3, in_a);
  p = in_text.find("{1}");
  if (p != std::string::npos) in_text.replace(p, 3, in_b);
  return in_text;
}
}  // namespace

std::optional<util_maintenance::minute_time> util_maintenance::parse_time(const std::string& in_text) {
  if (in_text.empty()) return std::nullopt;
  const auto parts = http_connect::split(in_text, '-');
  if (parts.size() < 5) return std::nullopt;
  minute_time t;
  // Five parts are enough for a value: a part that is not a number reads as 0 through to_int
  // instead of making the whole time nullopt.
  t.year = util_parse::to_int(parts[0]);
  t.month = util_parse::to_int(parts[1]);
  t.day = util_parse::to_int(parts[2]);
  t.hour = util_parse::to_int(parts[3]);
  t.minute = util_parse::to_int(parts[4]);
  return t;
}

bool util_maintenance::is_past(const platform::local_date& in_now, const minute_time& in_t) {
  const int now[5] = {in_now.year, in_now.month, in_now.day, in_now.hour, in_now.minute};
  const int t[5] = {in_t.year, in_t.month, in_t.day, in_t.hour, in_t.minute};
  // The fields run from year to minute, so the first difference decides: month 6 day 1 is past
  // month 5 day 31, whatever the smaller fields hold.
  for (int i = 0; i < 5; ++i)
    if (now[i] != t[i]) return now[i] > t[i];
  return false;
}

std::string util_maintenance::hour_minute(const minute_time& in_t) {
  return std::to_string(in_t.hour) + ":" + std::to_string(in_t.minute);
}

bool util_maintenance::send_maintenance_req() {
  return http_connect::getInstance().send(PacketIDManager::PACKET_MAINTENANCE_GET_REQ, form_fields{},
                                          platform::weak_call(weak_from_this(), &util_maintenance::on_answer), true);
}

bool util_maintenance::is_maintenance_state() const { return start_ && end_ && is_past(now_local(), *start_); }

void util_maintenance::on_answer(const std::vector<std::string>& in_fields) {
  auto& session = Session::getInstance();
  // Fields 1 and 2 are read below, so a shorter answer goes offline and advances the state
  // directly, leaving any stored window untouched.
  if (in_fields.size() < 3) {
    session.set_network_disable(true, "maintenance");
    session.dispatch_event(Session::EVENT_NEXT_STATE_AFTER_SERVER_MAINTENANCE_CHECK);
    return;
  }
  // One "-1" is enough to clear both ends, since the other methods need the pair.
  if (in_fields[1] == "-1" || in_fields[2] == "-1") {
    start_.reset();
    end_.reset();
  } else {
    start_ = parse_time(in_fields[1]);
    end_ = parse_time(in_fields[2]);
  }
  // Sent after the window is stored, so a listener reads the new values.
  session.dispatch_event(Session::EVENT_RECEIVED_MAINTENANCE_REQ_PACKET);
  go_on();
}

void util_maintenance::go_on() {
  auto& session = Session::getInstance();
  if (conf::is_mobile())
    session.send_current_version_req();
  else
    session.dispatch_event(Session::EVENT_NEXT_STATE_AFTER_SERVER_MAINTENANCE_CHECK);
}

void util_maintenance::show_maintenance_msg() {
  if (!start_ || !end_) return;
  const std::string text = fill("{0}~{1}까지\n서버점검중이에요.", hour_minute(*start_), hour_minute(*end_));
  // Closing the popup leads back to check_window by way of a timer, so the clock is read again
  // before anything else is shown.
  Session::getInstance().show_error_popup(
      text, platform::weak_call(weak_from_this(), [](util_maintenance& in_self) {
        platform::event_loop::getInstance().set_timeout(
            platform::weak_call(in_self.weak_from_this(), &util_maintenance::check_window), 100);
      }));
}

// The same minute is not past, so for a window from 2:00 to 4:00 the notice of coming maintenance
// still shows at 2:00, the maintenance message from 2:01 to 4:00, and a new request goes out from
// 4:01.
void util_maintenance::check_window() {
  if (!start_ || !end_) {
    go_on();
    return;
  }
  const auto now = now_local();
  if (is_past(now, *end_)) {
    send_maintenance_req();
  } else if (is_past(now, *start_)) {
    show_maintenance_msg();
  } else {
    const std::string text = fill("{0}~{1}까지\n서버점검이 있어요.\n게임 중인 데이터가\n사라질 수 있어요.",
                                  hour_minute(*start_), hour_minute(*end_));
    Session::getInstance().show_error_popup(text, platform::weak_call(weak_from_this(), &util_maintenance::go_on));
  }
}

}  // namespace vesk::logic::network::util
