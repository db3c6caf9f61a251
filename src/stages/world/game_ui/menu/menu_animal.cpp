#include "stages/world/game_ui/menu/menu_animal.h"

#include "common_lib/popup/popup_enums.h"
#include "logic/lang/lang_enum.h"
#include "stages/world/game_ui/menu/menu_enum.h"

namespace vesk::stages::world::game_ui::menu {

using common_lib::popup::popup_enums;

std::shared_ptr<menu_animal> menu_animal::create(const std::shared_ptr<platform::texture>& in_texture) {
  return make<menu_animal>(in_texture);
}

menu_animal::menu_animal() : menu_abstract(menu_enum::TYPE_ANIMAL) {}

void menu_animal::init(const std::shared_ptr<platform::texture>& in_texture) {
  init_btn(in_texture, FACE_SMALL);
  init_text_type2(logic::lang::lang_enum::ANIMAL_TITLE);
}

void menu_animal::onClick() {
  play_click();
  open_popup(popup_enums::POPUP_ANIMAL_HOME);
}

}  // namespace vesk::stages::world::game_ui::menu
