/*
 * Opens the draw shop from bottom left slot 4 of the lobby or place 4 of the pause grid, with a
 * badge for draws that wait. Pets and equipment each report changes by an event of their own;
 * add_event ties both to refresh, which asks both sides again. A tap opens the window and then
 * moves on a running tutorial.
 */
#include "stages/world/game_ui/menu/menu_gacha.h"

#include "common_lib/menu/menu_enum.h"
#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/api/equipment_card_grants.h"
#include "contents/equipment/api/equipment_screens.h"
#include "logic/lang/lang_enum.h"
#include "logic/services/registry.h"
#include "obj/pet/logic/pet_free/pet_free_info_manager.h"
#include "obj/pet/logic/pet_manager.h"
#include "stages/world/game_ui/menu/menu_registry.h"

namespace vesk::stages::world::game_ui::menu {

using common_lib::menu::menu_enum;

VESK_LOBBY_MENU(
    GACHA, .face = "menu/btn_gacha",
    .make = [](const menu_faces& f) -> std::shared_ptr<menu_abstract> { return menu_gacha::create(f.own()); },
    .lobby_order = 50,
    .lobby_spot = [](const lobby_state&) -> std::optional<menu_spot> { return lobby_slot::bottom_left(4); },
    .pause_place = 4)

std::shared_ptr<menu_gacha> menu_gacha::create(const std::shared_ptr<platform::texture>& in_texture) {
  return make<menu_gacha>(in_texture);
}

menu_gacha::menu_gacha() : menu_abstract(menu_enum::TYPE_GACHA) {}

void menu_gacha::init(const std::shared_ptr<platform::texture>& in_texture) {
  init_btn(in_texture, FACE_LARGE);
  init_opening({.opens = common_lib::popup::popup_enums::POPUP_PICK_SHOP_HOME});
  init_text(logic::lang::lang_enum::GACHA);
  init_alarm();
}

bool menu_gacha::add_event() {
  // Stops when the base refuses, so the two listeners are not added twice. They need no removal
  // here, as the base's remove_event drops what listen_refresh added.
  if (!menu_abstract::add_event()) return false;
  listen_refresh(obj::pet::logic::pet_manager::getInstance(), obj::pet::logic::pet_manager::EVENT_REFRESH_FREE_COUNT);
  listen_refresh(::vesk::contents::equipment::api::screens().events(), "refresh_free_count");
  return true;
}

bool menu_gacha::refresh() {
  // Either side alone lights the badge, and it goes out only when both have nothing. Asking both
  // on either event keeps a pet change from hiding a waiting card.
  set_visible_alarm(obj::pet::logic::pet_free::pet_free_info_manager::getInstance().is_exist() ||
                    ::vesk::contents::equipment::api::card_grants().is_exist_card());
  return true;
}

void menu_gacha::onClick() {
  play_click();
  (void)open_window();
  // Tutorials 4 and 5 (pet draws) and 13 (equipment) pass this menu; one runs at most.
  if (!next_step_if_playing(TUTORIAL_PET_TAKE_1, TUTORIAL_PET_TAKE_2))
    next_step_if_playing(TUTORIAL_EQUIPMENT, TUTORIAL_EQUIPMENT);
}

}  // namespace vesk::stages::world::game_ui::menu
