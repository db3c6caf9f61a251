#include "stages/dungeon_dragon/scene/ui_scene.h"

#include "common_lib/stage/stage_manager.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "stages/dungeon_dragon/game_ui/hud/hud_btm_boss.h"
#include "stages/ingame_abstract/game_ui/character_info_abstract.h"
#include "stages/ingame_abstract/game_ui/character_info_dungeon.h"
#include "stages/ingame_abstract/game_ui/hud/hud_btm.h"
#include "stages/ingame_abstract/game_ui/word/result_clear.h"

namespace vesk::stages::dungeon_dragon::scene {

ui_scene::ui_scene() : ui_scene_abstract(DEFAULT_INFO_ICON_POS_Y) {}
ui_scene::~ui_scene() = default;

void ui_scene::init() {
  const auto id = static_cast<int>(common_lib::stage::stage_manager::getInstance().current_stage_id());
  is_replay_hud_ = contents::dungeon::logic::dungeon_info_manager::getInstance().get_current_stage(id) >= 2;
  if (is_replay_hud_)
    hud_btm_ = game_ui::hud::hud_btm_boss::create();
  else
    hud_btm_ = ingame_abstract::game_ui::hud::hud_btm::create();
  add_child(hud_btm_);
  init_buff_doll();
  init_skill_passive();
  init_menu_rebirth_buff();
  init_menu_goods_period();
  init_animal_buff();
  if (auto bar = init_character_info(); bar && !is_replay_hud_) bar->init_img_dark();
  init_game_speed_buff();
  init_skill();
  result_clear_ = ingame_abstract::game_ui::word::result_clear::create();
  add_word(result_clear_);
}

std::shared_ptr<ingame_abstract::game_ui::character_info_abstract> ui_scene::make_character_info() {
  if (is_replay_hud_) return ingame_abstract::game_ui::character_info_dungeon::create();
  return ui_scene_abstract::make_character_info();
}

}  // namespace vesk::stages::dungeon_dragon::scene
