/*
 * Opens the equipment album from left slot 3 of the lobby or place 11 of the pause grid. init
 * declares the window on the button, and a tap only runs that declaration through open_window, so
 * both places share one path.
 */
#include "stages/world/game_ui/menu/menu_album.h"

#include "common_lib/menu/menu_enum.h"
#include "common_lib/popup/popup_enums.h"
#include "logic/lang/lang_enum.h"
#include "stages/world/game_ui/menu/menu_registry.h"

namespace vesk::stages::world::game_ui::menu {

using common_lib::menu::menu_enum;

VESK_LOBBY_MENU(
    ALBUM, .face = "menu/btn_library",
    .make = [](const menu_faces& f) -> std::shared_ptr<menu_abstract> { return menu_album::create(f.own()); },
    .lobby_order = 120,
    .lobby_spot = [](const lobby_state&) -> std::optional<menu_spot> { return lobby_slot::left(3); }, .pause_place = 11)

using common_lib::popup::popup_enums;

std::shared_ptr<menu_album> menu_album::create(const std::shared_ptr<platform::texture>& in_texture) {
  return make<menu_album>(in_texture);
}

menu_album::menu_album() : menu_abstract(menu_enum::TYPE_ALBUM) {}

void menu_album::init(const std::shared_ptr<platform::texture>& in_texture) {
  init_btn(in_texture, FACE_SMALL);
  // Has to follow init_btn: the button carries the join, so before it exists there is nothing to
  // declare the join on.
  init_opening({.opens = popup_enums::POPUP_EQUIPMENT_ALBUM});
  init_text_type2(logic::lang::lang_enum::ALBUM);
}

void menu_album::onClick() { (void)open_window(); }

}  // namespace vesk::stages::world::game_ui::menu
