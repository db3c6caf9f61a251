/*
 * Assembles the battle interface in a fixed order, from the bottom HUD through the buff and skill
 * parts to the word banners. Parts limited to the main dungeon depend on one
 * has_main_dungeon_parts() answer, taken at the start. The bottom HUD and the start banner come
 * from make functions.
 */
#include "stages/ingame_abstract/scene/ui_scene.h"

#include "stages/ingame_abstract/game_ui/character_info_abstract.h"
#include "stages/ingame_abstract/game_ui/hud/hud_btm.h"
#include "stages/ingame_abstract/game_ui/word/game_start.h"
#include "stages/ingame_abstract/game_ui/word/next_stage.h"
#include "stages/ingame_abstract/game_ui/word/result_clear.h"
#include "stages/ingame_abstract/game_ui/word/result_fail.h"

namespace vesk::stages::ingame_abstract::scene {

ui_scene::ui_scene() : ui_scene_abstract(DEFAULT_INFO_ICON_POS_Y) {}
ui_scene::~ui_scene() = default;

void ui_scene::init() {
  const bool main_parts = has_main_dungeon_parts();
  hud_btm_ = make_hud_btm();
  add_child(hud_btm_);
  init_buff_doll();
  init_skill_passive();
  if (main_parts) init_slot_gold_buff();
  init_menu_rebirth_buff();
  init_menu_goods_period();
  init_animal_buff();
  // The bar, then the dark layer behind it for the level-up lock mode.
  if (auto bar = init_character_info(); bar && main_parts) bar->init_img_dark();
  init_game_speed_buff();
  if (main_parts) init_revival_time();
  init_skill();
  result_fail_ = game_ui::word::result_fail::create();
  add_word(result_fail_);
  result_clear_ = game_ui::word::result_clear::create();
  add_word(result_clear_);
  game_start_ = make_game_start();
  add_word(game_start_);
  // Other dungeons stop here, with the fail, clear and start banners in place but no next-stage
  // banner or boss stage part made by this method.
  if (!main_parts) return;
  next_stage_ = game_ui::word::next_stage::create();
  add_word(next_stage_);
  init_boss_stage();
}

std::shared_ptr<game_ui::hud::hud_btm_abstract> ui_scene::make_hud_btm() { return game_ui::hud::hud_btm::create(); }

std::shared_ptr<game_ui::word::game_start> ui_scene::make_game_start() { return game_ui::word::game_start::create(); }

}  // namespace vesk::stages::ingame_abstract::scene
