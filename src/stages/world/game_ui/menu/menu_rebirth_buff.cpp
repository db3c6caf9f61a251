/*
 * Shows the rebirth buff as a percentage and polls for its current value. Two paths work together:
 * refresh() sends the request and sets the next timer, while the service's "refresh_buff" event
 * reaches on_source_event(), which reads the ratio and updates the counter. refresh() therefore
 * never touches the text itself.
 */
#include "stages/world/game_ui/menu/menu_rebirth_buff.h"

#include <cmath>
#include <cstdio>

#include "common_lib/menu/menu_enum.h"
#include "common_lib/popup/popup_enums.h"
#include "logic/game/game_connect_manager.h"
#include "logic/services/rebirth_service.h"
#include "logic/services/registry.h"
#include "obj/unit/stat/stat_manager.h"
#include "platform/core/weak_call.h"
#include "stages/world/game_ui/menu/menu_registry.h"

namespace vesk::stages::world::game_ui::menu {

using common_lib::menu::menu_enum;

VESK_LOBBY_MENU(
    REBIRTH_BUFF, .face = "menu/btn_event_rebirth_buff",
    .make = [](const menu_faces& f) -> std::shared_ptr<menu_abstract> { return menu_rebirth_buff::create(f.own()); },
    .lobby_order = 140,
    .lobby_spot = [](const lobby_state&) -> std::optional<menu_spot> { return lobby_slot::icon_row(); })

namespace {
constexpr const char* EVENT_REFRESH_BUFF = "refresh_buff";
}

std::shared_ptr<menu_rebirth_buff> menu_rebirth_buff::create(const std::shared_ptr<platform::texture>& in_texture) {
  auto m = make<menu_rebirth_buff>(in_texture);
  // Draws the ratio already known instead of calling refresh(), so creating the menu starts
  // neither a request nor the poll timer.
  m->on_source_event();
  return m;
}

menu_rebirth_buff::menu_rebirth_buff() : menu_counter_abstract(menu_enum::TYPE_REBIRTH_BUFF, EVENT_REFRESH_BUFF) {}

void menu_rebirth_buff::init(const std::shared_ptr<platform::texture>& in_texture) {
  init_btn(in_texture, FACE_COUNTER);
  init_text(0);
}

platform::event_dispatcher& menu_rebirth_buff::source() { return logic::services::rebirth().events(); }

std::string menu_rebirth_buff::str_percent(double in_ratio) {
  // The tolerance below absorbs floating-point noise: a percent of 28.999999999996 is 4e-12 from
  // 29 and prints as "29%", while 12.5 is 0.5 from a whole number and keeps its decimal.
  const double percent = obj::unit::stat::stat_manager::convert_to_percent(in_ratio);
  char buf[32];
  // At most one decimal, and none when it is 0.
  if (std::fabs(percent - std::round(percent)) < 1e-9)
    std::snprintf(buf, sizeof buf, "%.0f%%", percent);
  else
    std::snprintf(buf, sizeof buf, "%.1f%%", percent);
  return buf;
}

void menu_rebirth_buff::on_source_event() {
  const double ratio = logic::services::rebirth().buff_ratio();
  // Zero or less means no buff, so the counter is hidden and its old text is left alone.
  if (ratio <= 0) {
    hide();
  } else {
    set_counter(str_percent(ratio));
    show();
  }
  // Sent after show() or hide() in both cases, so the row is laid out with the final visibility.
  dispatch_icon_pos_refresh();
}

bool menu_rebirth_buff::refresh() {
  logic::game::game_connect_manager::getInstance().rebirth_buff_enable();
  // The timer gets a weak pointer so that a waiting poll does not keep the menu alive.
  // shared_from_this() needs a shared owner, so this must not run from the constructor.
  std::weak_ptr<menu_rebirth_buff> weak = std::static_pointer_cast<menu_rebirth_buff>(shared_from_this());
  // The callback calls refresh() again, which sets the following timeout, so one call keeps the
  // poll going.
  poll_.set_timeout(platform::weak_call(weak, [](menu_rebirth_buff& in_self) { in_self.refresh(); }), POLL_MS);
  return true;
}

void menu_rebirth_buff::onClick() {
  play_click();
  open_popup(common_lib::popup::popup_enums::POPUP_REBIRTH_BUFF);
}

void menu_rebirth_buff::dispose() {
  if (is_disposed()) return;
  // Stops the poll before the base is disposed, so no later refresh() reaches a disposed menu.
  poll_.clear_timeout();
  menu_counter_abstract::dispose();
}

}  // namespace vesk::stages::world::game_ui::menu
