/*
 * Opens the rebirth window, moves a running rebirth tutorial on, and shows on its badge whether a
 * rebirth pays off now. This class adds no listener of its own, so the badge is as current as the
 * last refresh() call.
 */
#include "stages/world/game_ui/menu/menu_rebirth.h"

#include "common_lib/menu/menu_enum.h"
#include "common_lib/popup/popup_enums.h"
#include "logic/lang/lang_enum.h"
#include "logic/services/rebirth_service.h"
#include "logic/services/registry.h"
#include "stages/world/game_ui/menu/menu_registry.h"

namespace vesk::stages::world::game_ui::menu {

using common_lib::menu::menu_enum;

// The pause setting makes menu_registry::pause(true) skip this menu, while pause(false) lists it
// at place 12.
VESK_LOBBY_MENU(
    REBIRTH, .face = "menu/btn_rebirth",
    .make = [](const menu_faces& f) -> std::shared_ptr<menu_abstract> { return menu_rebirth::create(f.own()); },
    .lobby_order = 150,
    .lobby_spot = [](const lobby_state& s) -> std::optional<menu_spot> { return lobby_slot::right(s, 0); },
    .pause_place = 12, .pause = pause_grid::outside_bolteron)

using common_lib::popup::popup_enums;

std::shared_ptr<menu_rebirth> menu_rebirth::create(const std::shared_ptr<platform::texture>& in_texture) {
  return make<menu_rebirth>(in_texture);
}

menu_rebirth::menu_rebirth() : menu_abstract(menu_enum::TYPE_REBIRTH) {}

void menu_rebirth::init(const std::shared_ptr<platform::texture>& in_texture) {
  init_btn(in_texture, FACE_SMALL);
  init_opening({.opens = popup_enums::POPUP_REBIRTH});
  init_text_type2(logic::lang::lang_enum::REBIRTH);
  init_alarm();
}

void menu_rebirth::onClick() {
  play_click();
  (void)open_window();
  // A single tutorial is concerned, so both parameters carry its id.
  next_step_if_playing(TUTORIAL_REBIRTH, TUTORIAL_REBIRTH);
}

bool menu_rebirth::refresh() {
  // The threshold is one whole point: 0 leaves the badge dark, 1 lights it.
  set_visible_alarm(logic::services::rebirth().earn_rebirth_point() >= 1);
  return true;
}

}  // namespace vesk::stages::world::game_ui::menu
