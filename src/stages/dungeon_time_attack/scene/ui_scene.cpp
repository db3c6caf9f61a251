#include "stages/dungeon_time_attack/scene/ui_scene.h"

#include "stages/dungeon_time_attack/game_ui/hud/hud_btm.h"
#include "stages/ingame_abstract/game_ui/character_info_dungeon.h"
#include "stages/ingame_abstract/game_ui/word/game_start.h"

namespace vesk::stages::dungeon_time_attack::scene {

ui_scene::ui_scene() : ui_scene_abstract(DEFAULT_INFO_ICON_POS_Y) {}
ui_scene::~ui_scene() = default;

std::shared_ptr<ingame_abstract::game_ui::character_info_abstract> ui_scene::make_character_info() {
  return ingame_abstract::game_ui::character_info_dungeon::create();
}

void ui_scene::init() {
  hud_btm_ = game_ui::hud::hud_btm::create();
  add_child(hud_btm_);
  init_buff_doll();
  init_menu_goods_period();
  init_character_info();
  init_game_speed_buff();
  game_start_ = ingame_abstract::game_ui::word::game_start::create();
  add_child(game_start_);
}

game_ui::hud::hud_btm* ui_scene::hud_btm_time_attack() const { return dynamic_cast<game_ui::hud::hud_btm*>(hud_btm()); }

bool ui_scene::reset() {
  if (!game_start_) return false;
  ui_scene_abstract::reset();
  game_start_->hide();
  return true;
}

void ui_scene::set_visible_ui(bool in_visible) {
  if (!game_start_) return;
  ui_scene_abstract::set_visible_ui(in_visible);
  game_start_->set_visible_sprite(in_visible);
}

void ui_scene::dispose() {
  game_start_ = platform::dispose(game_start_);
  ui_scene_abstract::dispose();
}

}  // namespace vesk::stages::dungeon_time_attack::scene
