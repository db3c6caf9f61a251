/*
 * Asks the game service to show its achievements when the button is tapped. The registry entry
 * names a face and a maker but no place in the lobby or the pause grid. A tap goes through
 * achievement_manager and opens no popup of the game's own.
 */
#include "stages/world/game_ui/menu/menu_achievement.h"

#include "common_lib/menu/menu_enum.h"
#include "logic/achievement/achievement_manager.h"
#include "stages/world/game_ui/menu/menu_registry.h"

namespace vesk::stages::world::game_ui::menu {

using common_lib::menu::menu_enum;

VESK_LOBBY_MENU(
    ACHIEVEMENT, .face = "menu/achievement",
    .make = [](const menu_faces& f) -> std::shared_ptr<menu_abstract> { return menu_achievement::create(f.own()); })

std::shared_ptr<menu_achievement> menu_achievement::create(const std::shared_ptr<platform::texture>& in_texture) {
  return make<menu_achievement>(in_texture);
}

menu_achievement::menu_achievement() : menu_abstract(menu_enum::TYPE_ACHIEVEMENT) {}

void menu_achievement::init(const std::shared_ptr<platform::texture>& in_texture) {
  init_btn(in_texture, FACE_ICON);
  init_stand_in_caption("LOBBY_CAPTION_ACHIEVEMENT");
}

void menu_achievement::onClick() {
  play_click();
  auto& service = logic::achievement::achievement_manager::getInstance();
  // The check comes first because a request that nothing listens to would leave the tap
  // unanswered; where the service is absent, the check itself tells the player.
  if (game_service_answers(service, logic::achievement::achievement_manager::EVENT_SHOW)) (void)service.dispatch_show();
}

}  // namespace vesk::stages::world::game_ui::menu
