#include "stages/dungeon_expedition/scene/ui_scene.h"

#include "stages/dungeon_expedition/game_ui/hud/hud_btm.h"
#include "stages/ingame_abstract/game_ui/character_info_dungeon.h"
#include "stages/ingame_abstract/game_ui/word/result_clear.h"

namespace vesk::stages::dungeon_expedition::scene {

ui_scene::~ui_scene() = default;

void ui_scene::init() {
  hud_btm_ = game_ui::hud::hud_btm::create();
  add_child(hud_btm_);
  init_buff_doll();
  init_menu_rebirth_buff();
  init_menu_goods_period();
  init_animal_buff();
  (void)init_character_info();
  init_game_speed_buff();
  init_skill();
  result_clear_ = ingame_abstract::game_ui::word::result_clear::create();
  add_child(result_clear_);
}

std::shared_ptr<ingame_abstract::game_ui::character_info_abstract> ui_scene::make_character_info() {
  return ingame_abstract::game_ui::character_info_dungeon::create();
}

bool ui_scene::reset() {
  ui_scene_abstract::reset();
  if (result_clear_) result_clear_->hide();
  return true;
}

void ui_scene::set_visible_ui(bool in_visible) {
  ui_scene_abstract::set_visible_ui(in_visible);
  if (!in_visible && result_clear_) result_clear_->hide();
}

void ui_scene::dispose() {
  result_clear_ = platform::dispose(result_clear_);
  ui_scene_abstract::dispose();
}

}  // namespace vesk::stages::dungeon_expedition::scene
