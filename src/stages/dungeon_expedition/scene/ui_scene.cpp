/*
 * Fills the expedition's UI layer: the bottom HUD goes in first, followed by the buff displays,
 * menus and skill bar, and the clear word is registered last. The word is also kept in
 * result_clear_ for the accessor.
 */
#include "stages/dungeon_expedition/scene/ui_scene.h"

#include "stages/dungeon_expedition/game_ui/hud/hud_btm.h"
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
  (void)init_dungeon_character_info();
  init_game_speed_buff();
  init_skill();
  result_clear_ = ingame_abstract::game_ui::word::result_clear::create();
  add_word(result_clear_);
}

}  // namespace vesk::stages::dungeon_expedition::scene
