/*
 * Puts the animal home's button on the right side of the lobby, at a spot that depends on what the
 * player has cleared. The registry entry gives no pause place.
 */
#include "stages/world/game_ui/menu/menu_animal.h"

#include "common_lib/menu/menu_enum.h"
#include "common_lib/popup/popup_enums.h"
#include "logic/lang/lang_enum.h"
#include "stages/world/game_ui/menu/menu_registry.h"

namespace vesk::stages::world::game_ui::menu {

using common_lib::menu::menu_enum;

VESK_LOBBY_MENU(
    ANIMAL, .face = "menu/btn_animal",
    .make = [](const menu_faces& f) -> std::shared_ptr<menu_abstract> { return menu_animal::create(f.own()); },
    .lobby_order = 180,
    .lobby_spot = [](const lobby_state& s) -> std::optional<menu_spot> {
      // With both challenges cleared the button takes right slot 2; until then it stands 186 from
      // the right edge, so a width of 1280 gives x = 1094.
      if (s.dragon_and_trial_cleared) return lobby_slot::right(s, 2);
      return menu_spot{s.width - 186, lobby_slot::RIGHT_Y};
    })

using common_lib::popup::popup_enums;

std::shared_ptr<menu_animal> menu_animal::create(const std::shared_ptr<platform::texture>& in_texture) {
  return make<menu_animal>(in_texture);
}

menu_animal::menu_animal() : menu_abstract(menu_enum::TYPE_ANIMAL) {}

void menu_animal::init(const std::shared_ptr<platform::texture>& in_texture) {
  init_btn(in_texture, FACE_SMALL);
  init_text_type2(logic::lang::lang_enum::ANIMAL_TITLE);
}

// Opens the popup by its own call: init declares no opening, so opening() stays empty and a window
// has nothing to join.
void menu_animal::onClick() {
  play_click();
  open_popup(popup_enums::POPUP_ANIMAL_HOME);
}

}  // namespace vesk::stages::world::game_ui::menu
