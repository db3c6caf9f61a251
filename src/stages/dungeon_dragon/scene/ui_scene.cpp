/*
 * Builds the hunt's HUD in a single pass, with the clear word added last.
 */
#include "stages/dungeon_dragon/scene/ui_scene.h"

#include "common_lib/stage/stage_manager.h"
#include "stages/ingame_abstract/game_ui/word/result_clear.h"

namespace vesk::stages::dungeon_dragon::scene {

ui_scene::ui_scene() : ui_scene_replay_abstract(DEFAULT_INFO_ICON_POS_Y) {}
ui_scene::~ui_scene() = default;

void ui_scene::init() {
  // This takes the id of the running stage, not the hunt level.
  init_hud_btm_by_level(static_cast<int>(common_lib::stage::stage_manager::getInstance().current_stage_id()));
  init_buff_doll();
  init_skill_passive();
  init_menu_rebirth_buff();
  init_menu_goods_period();
  init_animal_buff();
  init_character_info_by_level();
  init_game_speed_buff();
  init_skill();
  result_clear_ = ingame_abstract::game_ui::word::result_clear::create();
  // The member keeps the word as well, so the fight state can show it through result_clear().
  add_word(result_clear_);
}

}  // namespace vesk::stages::dungeon_dragon::scene
