/*
 * Registers the pet button for the lobby and the pause grid, and on a tap opens the pet window and
 * moves a running reinforcement tutorial on.
 */
#include "stages/world/game_ui/menu/menu_pet.h"

#include "common_lib/menu/menu_enum.h"
#include "common_lib/popup/popup_enums.h"
#include "logic/lang/lang_enum.h"
#include "obj/pet/logic/pet_manager.h"
#include "stages/world/game_ui/menu/menu_registry.h"

namespace vesk::stages::world::game_ui::menu {

using common_lib::menu::menu_enum;

// Order 20 and bottom-left slot 1 put it right after the hero menu, which has order 10 and slot 0;
// the pause places 1 and 0 follow the same sequence.
VESK_LOBBY_MENU(
    PET, .face = "menu/btn_pet",
    .make = [](const menu_faces& f) -> std::shared_ptr<menu_abstract> { return menu_pet::create(f.own()); },
    .lobby_order = 20,
    .lobby_spot = [](const lobby_state&) -> std::optional<menu_spot> { return lobby_slot::bottom_left(1); },
    .pause_place = 1)

std::shared_ptr<menu_pet> menu_pet::create(const std::shared_ptr<platform::texture>& in_texture) {
  return make<menu_pet>(in_texture);
}

menu_pet::menu_pet() : menu_abstract(menu_enum::TYPE_PET) {}

// The window argument is built by a lambda at opening time, so manage_arg() is not called during
// init().
void menu_pet::init(const std::shared_ptr<platform::texture>& in_texture) {
  init_btn(in_texture, FACE_LARGE);
  // The pet window as the pet manager's show_manage opens it, with no member to change.
  init_opening({.opens = common_lib::popup::popup_enums::POPUP_PET_MANAGE,
                .arg = [] { return obj::pet::logic::pet_manager::manage_arg(-1, -1); }});
  init_text(logic::lang::lang_enum::PET);
}

void menu_pet::onClick() {
  play_click();
  (void)open_window();
  // The same id is given twice because this menu serves a single tutorial.
  next_step_if_playing(TUTORIAL_REINFORCEMENT, TUTORIAL_REINFORCEMENT);
}

}  // namespace vesk::stages::world::game_ui::menu
