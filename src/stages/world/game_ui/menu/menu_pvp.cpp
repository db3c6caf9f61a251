#include "stages/world/game_ui/menu/menu_pvp.h"

#include "common_lib/popup/popup_enums.h"
#include "logic/lang/lang_enum.h"
#include "stages/world/game_ui/menu/menu_enum.h"

namespace vesk::stages::world::game_ui::menu {

using common_lib::popup::popup_enums;

std::shared_ptr<menu_pvp> menu_pvp::create(const std::shared_ptr<platform::texture>& in_texture) {
  return make<menu_pvp>(in_texture);
}

menu_pvp::menu_pvp() : menu_abstract(menu_enum::TYPE_PVP) {}

void menu_pvp::init(const std::shared_ptr<platform::texture>& in_texture) {
  init_btn(in_texture, FACE_LARGE);
  init_text(logic::lang::lang_enum::PVP);
}

void menu_pvp::onClick() { open_popup(popup_enums::POPUP_PVP_SELECT); }

}  // namespace vesk::stages::world::game_ui::menu
