#include "stages/world/game_ui/menu/menu_pet.h"

#include <any>
#include <nlohmann/json.hpp>

#include "common_lib/popup/popup_enums.h"
#include "logic/lang/lang_enum.h"
#include "obj/pet/logic/pet_manager.h"
#include "stages/world/game_ui/menu/menu_enum.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk::stages::world::game_ui::menu {

using common_lib::popup::popup_enums;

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
  // TODO: popup 19 has no window of its own yet and the popup service refuses stand-ins;
  // until then the stand-in opens here with the same record.
  if (!obj::pet::logic::pet_manager::getInstance().show_manage())
    ui::popup::gpu::popup_manager::getInstance().show(
        popup_enums::POPUP_PET_MANAGE,
        std::any(nlohmann::json{{"member_change_pet_index", -1}, {"member_change_party_index", -1}}));
  next_step_if_playing(TUTORIAL_REINFORCEMENT, TUTORIAL_REINFORCEMENT);
}

}  // namespace vesk::stages::world::game_ui::menu
