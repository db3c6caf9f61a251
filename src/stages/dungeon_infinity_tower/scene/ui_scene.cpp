#include "stages/dungeon_infinity_tower/scene/ui_scene.h"

#include <initializer_list>

#include "stages/dungeon_infinity_tower/game_ui/floor_word.h"
#include "stages/dungeon_infinity_tower/game_ui/hud_btm.h"
#include "stages/ingame_abstract/game_ui/character_info_dungeon.h"
#include "stages/ingame_abstract/game_ui/dungeon_word/result_fail.h"

namespace vesk::stages::dungeon_infinity_tower::scene {

ui_scene::ui_scene() : ui_scene_abstract(DEFAULT_INFO_ICON_POS_Y) {}
ui_scene::~ui_scene() = default;

std::shared_ptr<ingame_abstract::game_ui::character_info_abstract> ui_scene::make_character_info() {
  return ingame_abstract::game_ui::character_info_dungeon::create();
}

void ui_scene::init() {
  hud_btm_ = game_ui::hud_btm::create();
  add_child(hud_btm_);
  init_buff_doll();
  init_skill_passive();
  init_menu_rebirth_buff();
  init_menu_goods_period();
  init_animal_buff();
  init_character_info();
  init_game_speed_buff();
  init_revival_time();
  init_skill();
  result_fail_ = ingame_abstract::game_ui::dungeon_word::result_fail::create();
  add_child(result_fail_);
  result_clear_ = game_ui::result_clear::create();
  add_child(result_clear_);
  game_start_ = game_ui::game_start::create();
  add_child(game_start_);
  init_boss_stage();
}

bool ui_scene::reset() {
  if (!result_clear_) return false;
  ui_scene_abstract::reset();
  for (game_ui::floor_word* word : std::initializer_list<game_ui::floor_word*>{result_clear_.get(), game_start_.get()})
    word->hide();
  result_fail_->hide();
  return true;
}

void ui_scene::set_visible_ui(bool in_visible) {
  if (!result_clear_) return;
  ui_scene_abstract::set_visible_ui(in_visible);
  for (game_ui::floor_word* word : std::initializer_list<game_ui::floor_word*>{result_clear_.get(), game_start_.get()})
    word->set_visible_sprite(in_visible);
  result_fail_->set_visible_sprite(in_visible);
}

void ui_scene::dispose() {
  result_clear_ = platform::dispose(result_clear_);
  result_fail_ = platform::dispose(result_fail_);
  game_start_ = platform::dispose(game_start_);
  ui_scene_abstract::dispose();
}

}  // namespace vesk::stages::dungeon_infinity_tower::scene
