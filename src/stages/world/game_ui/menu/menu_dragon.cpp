/*
 * Offers the dragon hunt from right slot 1 of the lobby until the hunt is cleared. refresh turns
 * the dungeon manager's state into shown or hidden and badge lit or dark through
 * refresh_challenge, and the base's timer repeats it.
 */
#include "stages/world/game_ui/menu/menu_dragon.h"

#include "common_lib/menu/menu_enum.h"
#include "common_lib/popup/popup_enums.h"
#include "common_lib/stage/stage_enum.h"
#include "contents/dungeon/logic/dungeon_manager.h"
#include "logic/lang/lang_enum.h"
#include "stages/world/game_ui/menu/menu_registry.h"

namespace vesk::stages::world::game_ui::menu {

using common_lib::menu::menu_enum;

VESK_LOBBY_MENU(
    DRAGON, .face = "menu/btn_dragon_stone",
    .make = [](const menu_faces& f) -> std::shared_ptr<menu_abstract> { return menu_dragon::create(f.own()); },
    .lobby_order = 160,
    .lobby_spot = [](const lobby_state& s) -> std::optional<menu_spot> {
      // No spot for a cleared hunt, in line with refresh, which hides the menu in the same state.
      if (s.dragon_cleared) return std::nullopt;
      return lobby_slot::right(s, 1);
    })

std::shared_ptr<menu_dragon> menu_dragon::create(const std::shared_ptr<platform::texture>& in_texture) {
  return make<menu_dragon>(in_texture);
}

menu_dragon::menu_dragon() : menu_challenge_abstract(menu_enum::TYPE_DRAGON) {}

void menu_dragon::init(const std::shared_ptr<platform::texture>& in_texture) {
  init_btn(in_texture, FACE_SMALL);
  init_text_type2(logic::lang::lang_enum::DRAGON_STONE_BTN);
  init_alarm();
}

bool menu_dragon::refresh() {
  const auto& d = contents::dungeon::logic::dungeon_manager::getInstance();
  // Open means not cleared yet. Being able to fight is a separate condition: it affects only the
  // badge, so a hunt that cannot be fought now still shows its button.
  return refresh_challenge(!d.did_clear_dragon(), d.is_enable_battle_dragon(),
                           common_lib::stage::stage_enum::ID_DUNGEON_DRAGON);
}

void menu_dragon::onClick() {
  play_click();
  open_popup(common_lib::popup::popup_enums::POPUP_DRAGON_STONE);
  next_step_if_playing(TUTORIAL_DRAGON_STONE, TUTORIAL_DRAGON_STONE);
}

}  // namespace vesk::stages::world::game_ui::menu
