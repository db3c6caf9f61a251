/*
 * Translates hub events into calls on the one extension object it owns. init_info connects the
 * events; each handler then unpacks its payload, which may be absent or of an unexpected type, and
 * either drops the request or reduces it to a value the extension can take. Nothing is reported
 * back to the sender.
 */
#include "handler/common/common_handler_android.h"

#include <any>
#include <nlohmann/json.hpp>

#include "com/quill/extension.h"
#include "common_lib/event/common_event.h"
#include "conf.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/network/Session.h"
#include "logic/user/user_data.h"
#include "logic/util/util.h"

namespace vesk::handler::common {

using logic::game::game_enum;
using rec = logic::util::util;

common_handler_android::common_handler_android() : extension_(std::make_unique<com::quill::extension>()) {}
// The header only forward-declares the extension, so its owner has to be destroyed here, where the
// type is complete.
common_handler_android::~common_handler_android() = default;

bool common_handler_android::init_info() {
  // Registering again would double each request, for example two notifications for one event.
  if (did_add_listeners_) return true;
  did_add_listeners_ = true;
  auto& hub = logic::game::game_manager::getInstance();
  listeners_.push_back(platform::listen(hub, game_enum::EVENT_SHOW_WEBPAGE,
                                        [this](const platform::common_event& in_e) { on_show_webpage(in_e); }));
  listeners_.push_back(platform::listen(hub, game_enum::EVENT_ANE_SET_USER_INFO,
                                        [this](const platform::common_event&) { on_set_user_info(); }));
  listeners_.push_back(platform::listen(hub, game_enum::EVENT_VIBRATE,
                                        [this](const platform::common_event& in_e) { on_vibrate(in_e); }));
  listeners_.push_back(platform::listen(hub, game_enum::EVENT_PHONE_NOTI,
                                        [this](const platform::common_event& in_e) { on_phone_noti(in_e); }));
  // The event's payload is ignored: a cancel names no single notification.
  listeners_.push_back(platform::listen(hub, game_enum::EVENT_PHONE_NOTI_CANCEL,
                                        [this](const platform::common_event&) { extension_->noti_cancel(); }));
  return true;
}

int32_t common_handler_android::network_status() {
  // The answer is untyped, and any_cast matches the exact type only, so each numeric form is tried
  // in turn. A double 2.0 gives 2; an empty answer or another type, such as a string, falls
  // through to 0.
  std::any answer = extension_->network_status();
  if (const auto* v = std::any_cast<int32_t>(&answer)) return *v;
  if (const auto* v = std::any_cast<int>(&answer)) return *v;
  if (const auto* v = std::any_cast<double>(&answer)) return static_cast<int32_t>(*v);
  return 0;
}

void common_handler_android::on_show_webpage(const platform::common_event& in_event) {
  const auto* data = common_lib::event::event_data_as<nlohmann::json>(in_event);
  if (data == nullptr) return;
  std::string url = rec::get_str_value(*data, "url");
  // A request without an address ends here, so the web view is not opened on nothing.
  if (url.empty()) return;
  extension_->web_show(url);
}

void common_handler_android::on_set_user_info() {
  // The user id and database index are read when the event arrives, not at registration, so the
  // event has to follow the login data it should carry.
  extension_->server_info("", PUSH_SERVER_URL, "android", logic::user::user_data::getInstance().uid(),
                          logic::network::Session::getInstance().db_idx(), conf::is_debug(), EXTENSION_KEY,
                          EXTENSION_IV, "");
}

void common_handler_android::on_vibrate(const platform::common_event& in_event) {
  // Stays 0 when the payload is missing or not a number, and the extension is still called with
  // it. A double loses its fraction: 250.9 becomes 250.
  int32_t ms = 0;
  if (const auto* v = common_lib::event::event_data_as<int32_t>(in_event))
    ms = *v;
  else if (const auto* v = common_lib::event::event_data_as<int>(in_event))
    ms = *v;
  else if (const auto* v = common_lib::event::event_data_as<double>(in_event))
    ms = static_cast<int32_t>(*v);
  extension_->vibrate(ms);
}

void common_handler_android::on_phone_noti(const platform::common_event& in_event) {
  const auto* data = common_lib::event::event_data_as<nlohmann::json>(in_event);
  if (data == nullptr || !data->is_object()) return;
  double sec = rec::get_num_value(*data, "sec", 0);
  // Written as a negation so that NaN, which fails every comparison, also becomes 0, just as -5
  // does.
  if (!(sec >= 0)) sec = 0;
  // The cap is the largest uint32_t, because converting a larger double is undefined: 1e10 becomes
  // 4294967295, while 90.7 is cut to 90.
  extension_->notification(rec::get_str_value(*data, "title"), rec::get_str_value(*data, "msg"),
                           static_cast<uint32_t>(std::min(sec, 4294967295.0)));
}

}  // namespace vesk::handler::common
