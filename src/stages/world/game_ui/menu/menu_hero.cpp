/*
 * Registers the heroine button for the lobby and the pause grid, and on a tap opens its window and
 * moves a running tutorial on.
 */
#include "stages/world/game_ui/menu/menu_hero.h"

#include "common_lib/menu/menu_enum.h"
#include "common_lib/popup/popup_enums.h"
#include "logic/lang/lang_enum.h"
#include "stages/world/game_ui/menu/menu_registry.h"

namespace vesk::stages::world::game_ui::menu {

using common_lib::menu::menu_enum;

VESK_LOBBY_MENU(
    HERO, .face = "menu/btn_vesk",
    .make = [](const menu_faces& f) -> std::shared_ptr<menu_abstract> { return menu_hero::create(f.own()); },
    .lobby_order = 10,
    .lobby_spot = [](const lobby_state&) -> std::optional<menu_spot> { return lobby_slot::bottom_left(0); },
    .pause_place = 0)

using common_lib::popup::popup_enums;

std::shared_ptr<menu_hero> menu_hero::create(const std::shared_ptr<platform::texture>& in_texture) {
  return make<menu_hero>(in_texture);
}

menu_hero::menu_hero() : menu_abstract(menu_enum::TYPE_HERO) {}

void menu_hero::init(const std::shared_ptr<platform::texture>& in_texture) {
  init_btn(in_texture, FACE_LARGE);
  // Declares what open_window() opens, so it has to be set before the first tap reaches onClick().
  init_opening({.opens = popup_enums::POPUP_HERO_MANAGE});
  init_text(logic::lang::lang_enum::HERO);
}

void menu_hero::onClick() {
  (void)open_window();
  // Two ids are passed because a tap here is a step of two tutorials, 6 and 13.
  next_step_if_playing(TUTORIAL_REWARD_BOX, TUTORIAL_EQUIPMENT);
}

}  // namespace vesk::stages::world::game_ui::menu
