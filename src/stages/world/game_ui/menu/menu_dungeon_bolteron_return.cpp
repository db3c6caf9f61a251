/*
 * Opens the bolteron return window from the pause popup and marks it while soul stones are
 * reserved. The registry entry gives a pause place with the in_bolteron condition and no lobby
 * spot. init makes the button, opening, caption and hidden badge, and refresh then sets the badge
 * from the dungeon service.
 */
#include "stages/world/game_ui/menu/menu_dungeon_bolteron_return.h"

#include "common_lib/menu/menu_enum.h"
#include "common_lib/popup/popup_enums.h"
#include "logic/lang/lang_enum.h"
#include "logic/services/dungeon_service.h"
#include "logic/services/registry.h"
#include "stages/world/game_ui/menu/menu_registry.h"

namespace vesk::stages::world::game_ui::menu {

using common_lib::menu::menu_enum;

VESK_LOBBY_MENU(
    DUNGEON_BOLTERON_RETURN, .face = "menu/btn_return",
    .make = [](const menu_faces& f) -> std::shared_ptr<menu_abstract> {
      return menu_dungeon_bolteron_return::create(f.own());
    },
    .pause_place = 12, .pause = pause_grid::in_bolteron)

std::shared_ptr<menu_dungeon_bolteron_return> menu_dungeon_bolteron_return::create(
    const std::shared_ptr<platform::texture>& in_texture) {
  return make<menu_dungeon_bolteron_return>(in_texture);
}

menu_dungeon_bolteron_return::menu_dungeon_bolteron_return() : menu_abstract(menu_enum::TYPE_DUNGEON_BOLTERON_RETURN) {}

void menu_dungeon_bolteron_return::init(const std::shared_ptr<platform::texture>& in_texture) {
  init_btn(in_texture, FACE_SMALL);
  init_opening({.opens = common_lib::popup::popup_enums::POPUP_DUNGEON_BOLTERON_RETURN});
  init_text_type2(logic::lang::lang_enum::DUNGEON_BOLTERON_RETURN);
  init_alarm();
}

// One reserved stone is enough to light the badge, and 0 puts it out. The menu adds no listener or
// timer for this, so the badge keeps its last state until refresh is called again.
bool menu_dungeon_bolteron_return::refresh() {
  set_visible_alarm(logic::services::dungeons().reserved_soul_stone() >= 1);
  return true;
}

void menu_dungeon_bolteron_return::onClick() {
  play_click();
  (void)open_window();
}

}  // namespace vesk::stages::world::game_ui::menu
