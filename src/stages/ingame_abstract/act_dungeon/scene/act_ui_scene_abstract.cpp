/*
 * Assembles the act dungeons' UI layer and keeps the kind's slot row in step with the base through
 * reset, showing and disposal. init fills slot_row_ and dispose lets it go, so set_visible_ui
 * reads it as the sign that the layer is built.
 */
#include "stages/ingame_abstract/act_dungeon/scene/act_ui_scene_abstract.h"

#include "stages/ingame_abstract/act_dungeon/game_ui/hud/hud_btm.h"
#include "stages/ingame_abstract/act_dungeon/game_ui/word/act.h"
#include "stages/ingame_abstract/game_ui/dungeon_word/result_fail.h"
#include "stages/ingame_abstract/game_ui/word/result_clear.h"
#include "ui/common/ui_sprite.h"

namespace vesk::stages::ingame_abstract::act_dungeon::scene {

act_ui_scene_abstract::act_ui_scene_abstract() : ui_scene_abstract(INFO_ICON_POS_Y) {}
act_ui_scene_abstract::~act_ui_scene_abstract() = default;

void act_ui_scene_abstract::init() {
  hud_btm_ = game_ui::hud::hud_btm::create();
  add_child(hud_btm_);
  init_buff_doll();
  init_skill_passive();
  init_menu_rebirth_buff();
  init_menu_goods_period();
  init_animal_buff();
  // make_slot_row is pure virtual here, so this build cannot run from the constructor; a kind must
  // return a row, as it is positioned at once.
  slot_row_ = make_slot_row();
  slot_row_->set_position(static_cast<float>(REWARD_SLOT_X), static_cast<float>(REWARD_SLOT_Y));
  add_child(slot_row_);
  init_dungeon_character_info();
  init_game_speed_buff();
  init_revival_time();
  init_skill();
  result_fail_ = ingame_abstract::game_ui::dungeon_word::result_fail::create();
  add_word(result_fail_);
  result_clear_ = ingame_abstract::game_ui::word::result_clear::create();
  add_word(result_clear_);
  act_ = game_ui::word::act::create();
  add_word(act_);
  init_boss_stage();
}

bool act_ui_scene_abstract::reset() {
  if (!ui_scene_abstract::reset()) return false;
  reset_slot_row();
  return true;
}

void act_ui_scene_abstract::set_visible_ui(bool in_visible) {
  if (!slot_row_) return;
  ui_scene_abstract::set_visible_ui(in_visible);
  if (in_visible)
    slot_row_->show(REWARD_SLOT_FADE_S);
  else
    slot_row_->hide(0, REWARD_SLOT_FADE_S);
}

void act_ui_scene_abstract::dispose() {
  // The row goes before the base's parts; act_ui_scene has already dropped its typed pointer to
  // it.
  slot_row_ = platform::dispose(slot_row_);
  ui_scene_abstract::dispose();
}

}  // namespace vesk::stages::ingame_abstract::act_dungeon::scene
