/*
 * Puts the replay menu into the lobby registry with its face, its maker and its spot near the top
 * right, and builds it as an icon button whose click opens the replay popup.
 */
#include "stages/world/game_ui/menu/menu_replay.h"

#include "common_lib/menu/menu_enum.h"
#include "common_lib/popup/popup_enums.h"
#include "stages/world/game_ui/menu/menu_registry.h"

namespace vesk::stages::world::game_ui::menu {

using common_lib::menu::menu_enum;

VESK_LOBBY_MENU(
    REPLAY, .face = "menu/replay",
    .make = [](const menu_faces& f) -> std::shared_ptr<menu_abstract> { return menu_replay::create(f.own()); },
    .lobby_order = 210,
    .lobby_spot = [](const lobby_state& s) -> std::optional<menu_spot> {
      // Measured from the right edge, so the icon follows the lobby's width: 800 gives x 730,
      // always at y 75.
      return menu_spot{s.width - 70, 75};
    })

using common_lib::popup::popup_enums;

std::shared_ptr<menu_replay> menu_replay::create(const std::shared_ptr<platform::texture>& in_texture) {
  return make<menu_replay>(in_texture);
}

menu_replay::menu_replay() : menu_abstract(menu_enum::TYPE_REPLAY) {}

void menu_replay::init(const std::shared_ptr<platform::texture>& in_texture) {
  init_btn(in_texture, FACE_ICON);
  init_stand_in_caption("REPLAY_VIEW");
}

void menu_replay::onClick() { open_popup(popup_enums::POPUP_REPLAY); }

}  // namespace vesk::stages::world::game_ui::menu
