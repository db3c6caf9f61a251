/*
 * Registers the save menu with a face and a maker alone; the order and pause cell it leaves out
 * keep their default of -1, which means neither the lobby nor the pause popup takes it up. A click
 * opens no popup here but hands the save to the network session.
 */
#include "stages/world/game_ui/menu/menu_save.h"

#include "common_lib/menu/menu_enum.h"
#include "logic/lang/lang_enum.h"
#include "logic/network/Session.h"
#include "stages/world/game_ui/menu/menu_registry.h"

namespace vesk::stages::world::game_ui::menu {

using common_lib::menu::menu_enum;

// No holder places the save menu; the pause popup's save button has this face.
VESK_LOBBY_MENU(
    SAVE, .face = "menu/btn_save",
    .make = [](const menu_faces& f) -> std::shared_ptr<menu_abstract> { return menu_save::create(f.own()); })

std::shared_ptr<menu_save> menu_save::create(const std::shared_ptr<platform::texture>& in_texture) {
  return make<menu_save>(in_texture);
}

menu_save::menu_save() : menu_abstract(menu_enum::TYPE_SAVE) {}

void menu_save::init(const std::shared_ptr<platform::texture>& in_texture) {
  init_btn(in_texture, FACE_SMALL);
  init_text_type2(logic::lang::lang_enum::OPTION_SAVE);
}

void menu_save::onClick() {
  play_click();
  // The text tells the session which button asked for this manual save.
  logic::network::Session::getInstance().sync_manual("the 저장 menu button");
}

}  // namespace vesk::stages::world::game_ui::menu
