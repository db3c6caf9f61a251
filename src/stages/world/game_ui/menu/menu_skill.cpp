#include "stages/world/game_ui/menu/menu_skill.h"

#include "common_lib/popup/popup_enums.h"
#include "logic/lang/lang_enum.h"
#include "stages/world/game_ui/menu/menu_enum.h"

namespace vesk::stages::world::game_ui::menu {

using common_lib::popup::popup_enums;

std::shared_ptr<menu_skill> menu_skill::create(const std::shared_ptr<platform::texture>& in_texture) {
  return make<menu_skill>(in_texture);
}

menu_skill::menu_skill() : menu_abstract(menu_enum::TYPE_SKILL) {}

void menu_skill::init(const std::shared_ptr<platform::texture>& in_texture) {
  init_btn(in_texture, FACE_LARGE);
  init_text(logic::lang::lang_enum::SKILL);
}

void menu_skill::onClick() {
  play_click();
  open_popup(popup_enums::POPUP_SKILL_HOME);
  next_step_if_playing(TUTORIAL_SKILL, TUTORIAL_MONSTER_SKILL);
}

}  // namespace vesk::stages::world::game_ui::menu
