/*
 * Registers the shop menu for both the lobby's bottom row and the pause grid, and builds it as a
 * large button. What the button opens is described once in init, and a click then asks for that
 * window without naming it again.
 */
#include "stages/world/game_ui/menu/menu_shop.h"

#include "common_lib/menu/menu_enum.h"
#include "common_lib/popup/popup_enums.h"
#include "logic/lang/lang_enum.h"
#include "stages/world/game_ui/menu/menu_registry.h"

namespace vesk::stages::world::game_ui::menu {

using common_lib::menu::menu_enum;

// Button 5 of the bottom row stands at x 12 + 114 * 5 = 582, y 615.
VESK_LOBBY_MENU(
    SHOP, .face = "menu/btn_market",
    .make = [](const menu_faces& f) -> std::shared_ptr<menu_abstract> { return menu_shop::create(f.own()); },
    .lobby_order = 60,
    .lobby_spot = [](const lobby_state&) -> std::optional<menu_spot> { return lobby_slot::bottom_left(5); },
    .pause_place = 5)

std::shared_ptr<menu_shop> menu_shop::create(const std::shared_ptr<platform::texture>& in_texture) {
  return make<menu_shop>(in_texture);
}

menu_shop::menu_shop() : menu_abstract(menu_enum::TYPE_SHOP) {}

void menu_shop::init(const std::shared_ptr<platform::texture>& in_texture) {
  init_btn(in_texture, FACE_LARGE);
  // The shop on its first tab, as the shop service's show_shop(0) opens it.
  init_opening({.opens = common_lib::popup::popup_enums::POPUP_SHOP, .arg = [] { return std::any(0); }});
  init_text(logic::lang::lang_enum::SHOP);
}

void menu_shop::onClick() {
  play_click();
  (void)open_window();
}

}  // namespace vesk::stages::world::game_ui::menu
