/*
 * Opens the dungeon selection from the bottom row of the lobby or place 7 of the pause grid. The
 * rule that forbids it during a side dungeon is part of the declared opening, so it holds for a
 * tap in either place.
 */
#include "stages/world/game_ui/menu/menu_dungeon.h"

#include "common_lib/menu/menu_enum.h"
#include "common_lib/popup/popup_enums.h"
#include "common_lib/stage/stage_manager.h"
#include "logic/lang/lang_enum.h"
#include "stages/world/game_ui/menu/menu_registry.h"

namespace vesk::stages::world::game_ui::menu {

using common_lib::menu::menu_enum;

VESK_LOBBY_MENU(
    DUNGEON, .face = "menu/btn_dungeon",
    .make = [](const menu_faces& f) -> std::shared_ptr<menu_abstract> { return menu_dungeon::create(f.own()); },
    .lobby_order = 80,
    .lobby_spot = [](const lobby_state& s) -> std::optional<menu_spot> {
      // Measured from the right edge, so the button moves with the screen width: 1280 gives x =
      // 843.
      return menu_spot{s.width - 437, lobby_slot::BOTTOM_Y};
    },
    .pause_place = 7)

using common_lib::popup::popup_enums;

std::shared_ptr<menu_dungeon> menu_dungeon::create(const std::shared_ptr<platform::texture>& in_texture) {
  return make<menu_dungeon>(in_texture);
}

menu_dungeon::menu_dungeon() : menu_abstract(menu_enum::TYPE_DUNGEON) {}

void menu_dungeon::init(const std::shared_ptr<platform::texture>& in_texture) {
  init_btn(in_texture, FACE_LARGE);
  // Nothing at all on a side dungeon: no sound, no popup.
  init_opening({.opens = popup_enums::POPUP_DUNGEON_SELECT, .before = [](const std::function<void()>& in_show) {
                  if (!common_lib::stage::stage_manager::getInstance().is_current_stage_dungeon()) in_show();
                }});
  init_text(logic::lang::lang_enum::DUNGEON);
}

// No play_click before the opening: it would sound even when the check then refuses the window.
void menu_dungeon::onClick() { (void)open_window(); }

}  // namespace vesk::stages::world::game_ui::menu
