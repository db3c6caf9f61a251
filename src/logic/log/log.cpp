/*
 * Sends analytics events and page views through the game manager's event dispatch, and writes
 * debug traces to a sink or to stderr. An accepted event is clamped, packed into a log_data,
 * dispatched, and then traced from that same object. The sink is the only state kept between
 * calls, and a hook joined to the reset registry clears it.
 */
#include "logic/log/log.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>

#include "conf.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/log/log_data.h"
#include "platform/core/reset_registry.h"

namespace vesk::logic::log {

log& log::getInstance() {
  static log instance;
  // A static initialiser runs once, so the hook is joined on the first call only; the lambda needs
  // no capture because instance is static.
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

void log::print_trace(const std::string& in_tag, const std::string& in_text) const {
  if (!conf::is_debug()) return;
  std::string line = "[" + in_tag + "]" + in_text;
  if (sink_) {
    sink_(line);
  } else {
    std::fprintf(stderr, "%s\n", line.c_str());
  }
}

int32_t log::clamp_value(double in_value) {
  // NaN fails both comparisons below and would reach the cast, whose result is undefined for it.
  if (std::isnan(in_value)) return -1;
  if (in_value >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  if (in_value <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(in_value);
}

bool log::track_event(const std::string& in_category, const std::string& in_action, const std::string& in_label,
                      double in_value) {
  if (in_category.empty() || in_action.empty()) return false;
  log_data data(in_category, in_action, in_label, clamp_value(in_value));
  game::game_manager::getInstance().dispatch_event(game::game_enum::EVENT_TRACK_EVENT, data);
  print_trace("log", "category : " + data.category() + ", action : " + data.action() + ", label : " + data.label() +
                         ", value : " + std::to_string(data.value()));
  return true;
}

bool log::track_page_view(const std::string& in_path, const std::string& in_title) {
  nlohmann::json data = {{"path", in_path}, {"title", in_title}};
  game::game_manager::getInstance().dispatch_event(game::game_enum::EVENT_TRACK_PAGE_VIEW, data);
  return true;
}

}  // namespace vesk::logic::log
