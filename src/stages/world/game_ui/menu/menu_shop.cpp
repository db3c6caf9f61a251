#include "stages/world/game_ui/menu/menu_shop.h"

#include <any>

#include "common_lib/popup/popup_enums.h"
#include "logic/lang/lang_enum.h"
#include "stages/world/game_ui/menu/menu_enum.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk::stages::world::game_ui::menu {

using common_lib::popup::popup_enums;

std::shared_ptr<menu_shop> menu_shop::create(const std::shared_ptr<platform::texture>& in_texture) {
  return make<menu_shop>(in_texture);
}

menu_shop::menu_shop() : menu_abstract(menu_enum::TYPE_SHOP) {}

void menu_shop::init(const std::shared_ptr<platform::texture>& in_texture) {
  init_btn(in_texture, FACE_LARGE);
  init_text(logic::lang::lang_enum::SHOP);
}

void menu_shop::onClick() {
  play_click();
  // TODO: show_shop of shop_manager (tab 0) once the shop exists; it opens popup 5 on
  // that tab, which is what happens here.
  ui::popup::gpu::popup_manager::getInstance().show(popup_enums::POPUP_SHOP, std::any(0));
}

}  // namespace vesk::stages::world::game_ui::menu
