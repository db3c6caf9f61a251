/*
 * Registers the trial menu, which has a place in the lobby just between two clears: the dragon
 * hunt done and the trial not yet. The lobby spot decides this when the lobby is built, and
 * refresh asks the dungeon manager again, so a clear made since then counts.
 */
#include "stages/world/game_ui/menu/menu_trial.h"

#include "common_lib/menu/menu_enum.h"
#include "common_lib/popup/popup_enums.h"
#include "common_lib/stage/stage_enum.h"
#include "contents/dungeon/logic/dungeon_manager.h"
#include "logic/lang/lang_enum.h"
#include "stages/world/game_ui/menu/menu_registry.h"

namespace vesk::stages::world::game_ui::menu {

using common_lib::menu::menu_enum;

VESK_LOBBY_MENU(
    TRIAL, .face = "menu/btn_trial",
    .make = [](const menu_faces& f) -> std::shared_ptr<menu_abstract> { return menu_trial::create(f.own()); },
    .lobby_order = 170,
    .lobby_spot = [](const lobby_state& s) -> std::optional<menu_spot> {
      // No spot before the dragon is cleared, nor after both are. The second case matters because
      // menu_reward_box then takes slot 1 itself, and the two would overlap at y 248.
      if (!s.dragon_cleared || s.dragon_and_trial_cleared) return std::nullopt;
      return lobby_slot::right(s, 1);
    })

std::shared_ptr<menu_trial> menu_trial::create(const std::shared_ptr<platform::texture>& in_texture) {
  return make<menu_trial>(in_texture);
}

menu_trial::menu_trial() : menu_challenge_abstract(menu_enum::TYPE_TRIAL) {}

void menu_trial::init(const std::shared_ptr<platform::texture>& in_texture) {
  init_btn(in_texture, FACE_SMALL);
  init_text_type2(logic::lang::lang_enum::TRIAL);
  init_alarm();
}

bool menu_trial::refresh() {
  const auto& d = contents::dungeon::logic::dungeon_manager::getInstance();
  // The first argument repeats the rule of the lobby spot from live data; the second feeds the
  // badge.
  return refresh_challenge(d.did_clear_dragon() && !d.did_clear_trial(), d.is_enable_battle_trial(),
                           common_lib::stage::stage_enum::ID_DUNGEON_TRIAL);
}

void menu_trial::onClick() {
  play_click();
  open_popup(common_lib::popup::popup_enums::POPUP_TRIAL_READY);
  next_step_if_playing(TUTORIAL_TRIAL, TUTORIAL_TRIAL);
}

}  // namespace vesk::stages::world::game_ui::menu
