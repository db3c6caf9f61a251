/*
 * Puts the PvP button in the lobby's bottom row and opens the PvP selection on a tap.
 */
#include "stages/world/game_ui/menu/menu_pvp.h"

#include "common_lib/menu/menu_enum.h"
#include "common_lib/popup/popup_enums.h"
#include "logic/lang/lang_enum.h"
#include "stages/world/game_ui/menu/menu_registry.h"

namespace vesk::stages::world::game_ui::menu {

using common_lib::menu::menu_enum;

VESK_LOBBY_MENU(
    PVP, .face = "menu/btn_pvp",
    .make = [](const menu_faces& f) -> std::shared_ptr<menu_abstract> { return menu_pvp::create(f.own()); },
    .lobby_order = 70,
    .lobby_spot = [](const lobby_state& s) -> std::optional<menu_spot> {
      // Counted from the right edge while the height is the shared bottom-row one, so the gap to
      // the right stays the same on wider stages: a width of 1280 gives x = 725.
      return menu_spot{s.width - 555, lobby_slot::BOTTOM_Y};
    })

using common_lib::popup::popup_enums;

std::shared_ptr<menu_pvp> menu_pvp::create(const std::shared_ptr<platform::texture>& in_texture) {
  return make<menu_pvp>(in_texture);
}

menu_pvp::menu_pvp() : menu_abstract(menu_enum::TYPE_PVP) {}

void menu_pvp::init(const std::shared_ptr<platform::texture>& in_texture) {
  init_btn(in_texture, FACE_LARGE);
  init_text(logic::lang::lang_enum::PVP);
}

// Goes straight to the popup by id, as init() declares no opening for open_window().
void menu_pvp::onClick() { open_popup(popup_enums::POPUP_PVP_SELECT); }

}  // namespace vesk::stages::world::game_ui::menu
