#include "stages/world/game_ui/menu/menu_pet.h"

#include "logic/lang/lang_enum.h"
#include "obj/pet/logic/pet_manager.h"
#include "stages/world/game_ui/menu/menu_enum.h"

namespace vesk::stages::world::game_ui::menu {

std::shared_ptr<menu_pet> menu_pet::create(const std::shared_ptr<platform::texture>& in_texture) {
  return make<menu_pet>(in_texture);
}

menu_pet::menu_pet() : menu_abstract(menu_enum::TYPE_PET) {}

void menu_pet::init(const std::shared_ptr<platform::texture>& in_texture) {
  init_btn(in_texture, FACE_LARGE);
  init_text(logic::lang::lang_enum::PET);
}

void menu_pet::onClick() {
  play_click();
  (void)obj::pet::logic::pet_manager::getInstance().show_manage();
  next_step_if_playing(TUTORIAL_REINFORCEMENT, TUTORIAL_REINFORCEMENT);
}

}  // namespace vesk::stages::world::game_ui::menu
