/*
 * Opens the event window and shows on its badge whether the event offers still hold something to
 * take. The offers' refresh event leads to refresh(), which reads has_event() afresh, so no badge
 * state is stored in this class.
 */
#include "stages/world/game_ui/menu/menu_notice.h"

#include "common_lib/menu/menu_enum.h"
#include "common_lib/popup/popup_enums.h"
#include "contents/event/api/event_events.h"
#include "contents/event/api/event_offers.h"
#include "logic/lang/lang_enum.h"
#include "logic/services/registry.h"
#include "stages/world/game_ui/menu/menu_registry.h"

namespace vesk::stages::world::game_ui::menu {

using common_lib::menu::menu_enum;

VESK_LOBBY_MENU(
    NOTICE, .face = "menu/btn_notice",
    .make = [](const menu_faces& f) -> std::shared_ptr<menu_abstract> { return menu_notice::create(f.own()); },
    .lobby_order = 90, .lobby_spot = [](const lobby_state&) -> std::optional<menu_spot> { return lobby_slot::left(0); },
    .pause_place = 8)

std::shared_ptr<menu_notice> menu_notice::create(const std::shared_ptr<platform::texture>& in_texture) {
  return make<menu_notice>(in_texture);
}

menu_notice::menu_notice() : menu_abstract(menu_enum::TYPE_NOTICE) {}

// The opening's argument is a lambda, so the -1 is produced when the window is opened and not
// while the menu is built.
void menu_notice::init(const std::shared_ptr<platform::texture>& in_texture) {
  init_btn(in_texture, FACE_SMALL);
  // The event window on its default tab, as the event offers' show_event(-1) opens it.
  init_opening({.opens = common_lib::popup::popup_enums::POPUP_EVENT, .arg = [] { return std::any(-1); }});
  init_text_type2(logic::lang::lang_enum::EVENT_BTN);
  init_alarm();
}

// The base goes first, and its false stops the call before the offers' listener is added.
bool menu_notice::add_event() {
  if (!menu_abstract::add_event()) return false;
  // Takes the event name from the event API's own REFRESH constant, so listener and API cannot
  // drift apart in spelling.
  listen_refresh(contents::event::api::offers().events(), contents::event::api::REFRESH.name);
  return true;
}

bool menu_notice::refresh() {
  set_visible_alarm(contents::event::api::offers().has_event());
  return true;
}

void menu_notice::onClick() {
  play_click();
  (void)open_window();
}

}  // namespace vesk::stages::world::game_ui::menu
