/*
 * Registers the skill menu for the lobby's bottom row and the pause grid, and builds a large
 * button that opens the skill home. The click also reports to the tutorial.
 */
#include "stages/world/game_ui/menu/menu_skill.h"

#include "common_lib/menu/menu_enum.h"
#include "common_lib/popup/popup_enums.h"
#include "logic/lang/lang_enum.h"
#include "stages/world/game_ui/menu/menu_registry.h"

namespace vesk::stages::world::game_ui::menu {

using common_lib::menu::menu_enum;

// Button 2 of the bottom row stands at x 12 + 114 * 2 = 240, y 615.
VESK_LOBBY_MENU(
    SKILL, .face = "menu/btn_skill",
    .make = [](const menu_faces& f) -> std::shared_ptr<menu_abstract> { return menu_skill::create(f.own()); },
    .lobby_order = 30,
    .lobby_spot = [](const lobby_state&) -> std::optional<menu_spot> { return lobby_slot::bottom_left(2); },
    .pause_place = 2)

using common_lib::popup::popup_enums;

std::shared_ptr<menu_skill> menu_skill::create(const std::shared_ptr<platform::texture>& in_texture) {
  return make<menu_skill>(in_texture);
}

menu_skill::menu_skill() : menu_abstract(menu_enum::TYPE_SKILL) {}

void menu_skill::init(const std::shared_ptr<platform::texture>& in_texture) {
  init_btn(in_texture, FACE_LARGE);
  init_opening({.opens = popup_enums::POPUP_SKILL_HOME});
  init_text(logic::lang::lang_enum::SKILL);
}

void menu_skill::onClick() {
  play_click();
  (void)open_window();
  // Runs whatever open_window answered, since that result is dropped above.
  next_step_if_playing(TUTORIAL_SKILL, TUTORIAL_MONSTER_SKILL);
}

}  // namespace vesk::stages::world::game_ui::menu
