/*
 * Registers the ranking button for the lobby and the pause grid and opens the ranking boards on a
 * tap.
 */
#include "stages/world/game_ui/menu/menu_ranking.h"

#include "common_lib/menu/menu_enum.h"
#include "common_lib/popup/popup_enums.h"
#include "logic/lang/lang_enum.h"
#include "stages/world/game_ui/menu/menu_registry.h"

namespace vesk::stages::world::game_ui::menu {

using common_lib::menu::menu_enum;

// Slot 2 of the left column comes after the notice menu in slot 0 and the mission menu in slot 1;
// the orders 90, 100, 110 and pause places 8, 9, 10 keep the same sequence.
VESK_LOBBY_MENU(
    RANKING, .face = "menu/btn_ranking",
    .make = [](const menu_faces& f) -> std::shared_ptr<menu_abstract> { return menu_ranking::create(f.own()); },
    .lobby_order = 110,
    .lobby_spot = [](const lobby_state&) -> std::optional<menu_spot> { return lobby_slot::left(2); }, .pause_place = 10)

using common_lib::popup::popup_enums;

std::shared_ptr<menu_ranking> menu_ranking::create(const std::shared_ptr<platform::texture>& in_texture) {
  return make<menu_ranking>(in_texture);
}

menu_ranking::menu_ranking() : menu_abstract(menu_enum::TYPE_RANKING) {}

void menu_ranking::init(const std::shared_ptr<platform::texture>& in_texture) {
  init_btn(in_texture, FACE_SMALL);
  // onClick() names no popup itself; open_window() relies on this declaration.
  init_opening({.opens = popup_enums::POPUP_RANKING});
  init_text_type2(logic::lang::lang_enum::RANKING);
}

void menu_ranking::onClick() {
  play_click();
  (void)open_window();
}

}  // namespace vesk::stages::world::game_ui::menu
