/*
 * Opens the artifact home from bottom left slot 3 of the lobby or place 3 of the pause grid, and
 * moves its tutorial on. init declares the window on the button; a tap plays the click, runs the
 * opening and then takes the tutorial step.
 */
#include "stages/world/game_ui/menu/menu_artifact.h"

#include "common_lib/menu/menu_enum.h"
#include "common_lib/popup/popup_enums.h"
#include "logic/lang/lang_enum.h"
#include "stages/world/game_ui/menu/menu_registry.h"

namespace vesk::stages::world::game_ui::menu {

using common_lib::menu::menu_enum;

VESK_LOBBY_MENU(
    ARTIFACT, .face = "menu/btn_artifact",
    .make = [](const menu_faces& f) -> std::shared_ptr<menu_abstract> { return menu_artifact::create(f.own()); },
    .lobby_order = 40,
    .lobby_spot = [](const lobby_state&) -> std::optional<menu_spot> { return lobby_slot::bottom_left(3); },
    .pause_place = 3)

using common_lib::popup::popup_enums;

std::shared_ptr<menu_artifact> menu_artifact::create(const std::shared_ptr<platform::texture>& in_texture) {
  return make<menu_artifact>(in_texture);
}

menu_artifact::menu_artifact() : menu_abstract(menu_enum::TYPE_ARTIFACT) {}

void menu_artifact::init(const std::shared_ptr<platform::texture>& in_texture) {
  init_btn(in_texture, FACE_LARGE);
  init_opening({.opens = popup_enums::POPUP_ARTIFACT_HOME});
  init_text(logic::lang::lang_enum::ARTIFACT);
}

void menu_artifact::onClick() {
  play_click();
  (void)open_window();
  // The step does not wait on the window, as the answer of open_window is dropped. One tutorial
  // passes this menu, so its id, 12, fills both parameters.
  next_step_if_playing(TUTORIAL_ARTIFACT, TUTORIAL_ARTIFACT);
}

}  // namespace vesk::stages::world::game_ui::menu
