/*
 * Puts the guide button near the lobby's right edge and opens the guide popup on a tap.
 */
#include "stages/world/game_ui/menu/menu_guide.h"

#include "common_lib/menu/menu_enum.h"
#include "common_lib/popup/popup_enums.h"
#include "stages/world/game_ui/menu/menu_registry.h"

namespace vesk::stages::world::game_ui::menu {

using common_lib::menu::menu_enum;

VESK_LOBBY_MENU(
    GUIDE, .face = "menu/btn_guide",
    .make = [](const menu_faces& f) -> std::shared_ptr<menu_abstract> { return menu_guide::create(f.own()); },
    .lobby_order = 200,
    .lobby_spot = [](const lobby_state& s) -> std::optional<menu_spot> {
      // Measured from the right edge so the button follows the stage width: a width of 1280 gives
      // x = 1145.
      return menu_spot{s.width - 135, 15};
    })

using common_lib::popup::popup_enums;

std::shared_ptr<menu_guide> menu_guide::create(const std::shared_ptr<platform::texture>& in_texture) {
  return make<menu_guide>(in_texture);
}

menu_guide::menu_guide() : menu_abstract(menu_enum::TYPE_GUIDE) {}

void menu_guide::init(const std::shared_ptr<platform::texture>& in_texture) {
  init_btn(in_texture, FACE_ICON);
  init_stand_in_caption("GUIDE");
}

void menu_guide::onClick() {
  play_click();
  // Opens the popup by its id, so init() declares no opening for open_window() to use.
  open_popup(popup_enums::POPUP_GUIDE);
}

}  // namespace vesk::stages::world::game_ui::menu
