/*
 * Assembles the tower's HUD in a fixed order, with the bottom bar first and the floor words near
 * the end. The words are also kept as members, so that the states can reach them through the
 * accessors and show them.
 */
#include "stages/dungeon_infinity_tower/scene/ui_scene.h"

#include "stages/dungeon_infinity_tower/game_ui/floor_word.h"
#include "stages/dungeon_infinity_tower/game_ui/hud_btm.h"
#include "stages/ingame_abstract/game_ui/dungeon_word/result_fail.h"

namespace vesk::stages::dungeon_infinity_tower::scene {

ui_scene::ui_scene() : ui_scene_abstract(DEFAULT_INFO_ICON_POS_Y) {}
ui_scene::~ui_scene() = default;

void ui_scene::init() {
  hud_btm_ = game_ui::hud_btm::create();
  add_child(hud_btm_);
  init_buff_doll();
  init_skill_passive();
  init_menu_rebirth_buff();
  init_menu_goods_period();
  init_animal_buff();
  init_dungeon_character_info();
  init_game_speed_buff();
  init_revival_time();
  init_skill();
  // Each word is stored before it is added, so its accessor gives null until init has come this
  // far.
  result_fail_ = ingame_abstract::game_ui::dungeon_word::result_fail::create();
  add_word(result_fail_);
  result_clear_ = game_ui::result_clear::create();
  add_word(result_clear_);
  game_start_ = game_ui::game_start::create();
  add_word(game_start_);
  init_boss_stage();
}

}  // namespace vesk::stages::dungeon_infinity_tower::scene
