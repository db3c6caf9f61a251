/*
 * Answers popup requests while no popup layer is installed: nothing is shown, questions get false
 * or zero, and only the two requests that take a text key leave a trace.
 */
#include "logic/services/popup_service.h"

#include <nlohmann/json.hpp>

#include "platform/core/trace.h"

namespace vesk::logic::services {

// The callback is dropped without running, so after false a caller must not wait for the confirm
// step.
bool null_popup_service::show_popup(int in_kind, const std::string& in_text_key, const std::string&,
                                    std::function<void()>) {
  platform::trace("session", "popup " + std::to_string(in_kind) + " " + in_text_key + " (no popup layer)");
  return false;
}

bool null_popup_service::show_confirm_popup_with_title(const std::string& in_title_key, const std::string&,
                                                       std::function<void()>) {
  platform::trace("session", "confirm popup " + in_title_key + " (no popup layer)");
  return false;
}

// The inherited show_arrival also ends here, so an arriving window is refused, not queued;
// is_waiting and is_coming can therefore answer false.
bool null_popup_service::show(int, const nlohmann::json&) { return false; }
bool null_popup_service::is_show(int) { return false; }
bool null_popup_service::is_waiting(int) { return false; }
bool null_popup_service::is_coming(int) { return false; }
int null_popup_service::showing_pvp_info_popup_count() { return 0; }
void null_popup_service::hide(int) {}
void null_popup_service::hide_all() {}
bool null_popup_service::show_notice(const std::string&) { return false; }
bool null_popup_service::show_data_error() { return false; }

}  // namespace vesk::logic::services
