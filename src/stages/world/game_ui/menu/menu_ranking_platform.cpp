/*
 * Asks the game service to show its leaderboards when the button is tapped, provided the service
 * answers.
 */
#include "stages/world/game_ui/menu/menu_ranking_platform.h"

#include "common_lib/menu/menu_enum.h"
#include "logic/leaderboard/leaderboard_manager.h"
#include "stages/world/game_ui/menu/menu_registry.h"

namespace vesk::stages::world::game_ui::menu {

using common_lib::menu::menu_enum;

// Registered without a lobby spot, as menu_platform creates it as a child; the entry is still
// needed there, because the parent finds this menu's face by its kind.
VESK_LOBBY_MENU(
    RANKING_PLATFORM, .face = "menu/ranking", .make = [](const menu_faces& f) -> std::shared_ptr<menu_abstract> {
      return menu_ranking_platform::create(f.own());
    })

std::shared_ptr<menu_ranking_platform> menu_ranking_platform::create(
    const std::shared_ptr<platform::texture>& in_texture) {
  return make<menu_ranking_platform>(in_texture);
}

menu_ranking_platform::menu_ranking_platform() : menu_abstract(menu_enum::TYPE_RANKING_PLATFORM) {}

void menu_ranking_platform::init(const std::shared_ptr<platform::texture>& in_texture) {
  init_btn(in_texture, FACE_ICON);
  init_stand_in_caption("RANKING");
}

void menu_ranking_platform::onClick() {
  play_click();
  auto& service = logic::leaderboard::leaderboard_manager::getInstance();
  // The check comes first and is given the same service and event, so nothing is dispatched when
  // it returns false.
  if (game_service_answers(service, logic::leaderboard::leaderboard_manager::EVENT_SHOW)) (void)service.dispatch_show();
}

}  // namespace vesk::stages::world::game_ui::menu
