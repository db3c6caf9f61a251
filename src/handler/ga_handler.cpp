/*
 * Forwards the game's tracking events and page views to the analytics client. Events are spaced
 * out: one is sent, the state stays at sending for SEND_INTERVAL_MS, and those arriving meanwhile
 * wait in ready_items_ until on_timeout sends the next. Page views bypass this queue.
 */
#include "handler/ga_handler.h"

#include <nlohmann/json.hpp>

#include "common_lib/event/common_event.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/log/log.h"
#include "platform/core/analytics.h"

namespace vesk::handler {

using logic::game::game_enum;
using logic::game::game_manager;

ga_handler::ga_handler() {
  // The platform client records the hits locally; it needs no property id or transport settings.
  platform::analytics_client::getInstance().track_page("game init");
  auto& hub = game_manager::getInstance();
  listeners_.push_back(platform::listen(hub, game_enum::EVENT_TRACK_EVENT,
                                        [this](const platform::common_event& in_e) { on_track_event(in_e); }));
  listeners_.push_back(platform::listen(hub, game_enum::EVENT_TRACK_PAGE_VIEW,
                                        [this](const platform::common_event& in_e) { on_track_page_view(in_e); }));
}

void ga_handler::on_track_event(const platform::common_event& in_event) {
  const auto* data = common_lib::event::event_data_as<logic::log::log_data>(in_event);
  if (data == nullptr) return;
  // With A, B and C arriving together, A goes out at once, B after one interval and C after two.
  // Entries are queued unchecked; send judges them later.
  if (state_ == STATE_SENDING) {
    ready_items_.push_back(*data);
    return;
  }
  send(*data);
}

bool ga_handler::send(const logic::log::log_data& in_data) {
  if (state_ == STATE_SENDING) return false;
  // A refusal leaves the state idle and starts no timer, which on_timeout relies on to try the
  // next entry.
  if (in_data.category().empty() || in_data.action().empty()) return false;
  platform::analytics_client::getInstance().track_event(in_data.category(), in_data.action(), in_data.label(),
                                                        in_data.value());
  logic::log::log::getInstance().print_trace(
      "ga", "track event. category : " + in_data.category() + ", action : " + in_data.action() +
                ", label : " + in_data.label() + ", value : " + std::to_string(in_data.value()));
  state_ = STATE_SENDING;
  timeout_.set_timeout([this] { on_timeout(); }, SEND_INTERVAL_MS);
  return true;
}

void ga_handler::on_timeout() {
  // Must precede the loop: send refuses while the state is sending, and the loop would then
  // discard the whole queue.
  state_ = STATE_IDLE;
  // Skip entries the sender refuses so that one bad entry does not stall the queue.
  while (!ready_items_.empty()) {
    // Copied, since pop_front destroys the original before it is sent.
    logic::log::log_data next = ready_items_.front();
    ready_items_.pop_front();
    if (send(next)) break;
  }
}

void ga_handler::on_track_page_view(const platform::common_event& in_event) {
  const auto* data = common_lib::event::event_data_as<nlohmann::json>(in_event);
  if (data == nullptr || !data->is_object()) return;
  auto text_of = [&](const char* in_key) {
    auto it = data->find(in_key);
    if (it == data->end() || it->is_null()) return std::string();
    // Other types are written as JSON text, so the number 5 becomes "5"; a missing or null field
    // gives an empty string.
    return it->is_string() ? it->get<std::string>() : it->dump();
  };
  std::string title = text_of("title");
  std::string path = text_of("path");
  // Path "shop" with title "Main" is tracked as "shop Main"; without a title the path stands
  // alone, with no trailing space.
  platform::analytics_client::getInstance().track_page(title.empty() ? path : path + " " + title);
}

}  // namespace vesk::handler
