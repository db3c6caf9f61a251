/*
 * Puts the trial's HUD together from the base class's bars, a material slot group and two words.
 * init() creates everything, and the slot pointer then serves as the sign that the HUD exists:
 * set_visible_ui() does nothing without it. The fight state reaches the clear word through its
 * getter to show it.
 */
#include "stages/dungeon_trial/scene/ui_scene.h"

#include "common_lib/stage/stage_enum.h"
#include "contents/equipment/ui/ring_pet_material/reward_slot_group.h"
#include "stages/dungeon_trial/game_ui/word/trial_phase.h"
#include "stages/ingame_abstract/game_ui/word/result_clear.h"

namespace vesk::stages::dungeon_trial::scene {

ui_scene::ui_scene() : ui_scene_replay_abstract(INFO_ICON_POS_Y) {}
ui_scene::~ui_scene() = default;

void ui_scene::init() {
  init_hud_btm_by_level(common_lib::stage::stage_enum::ID_DUNGEON_TRIAL);
  init_buff_doll();
  init_menu_rebirth_buff();
  init_menu_goods_period();
  init_animal_buff();
  reward_slot_ = contents::equipment::ui::ring_pet_material::reward_slot_group::create();
  reward_slot_->set_position(static_cast<float>(REWARD_SLOT_X), static_cast<float>(REWARD_SLOT_Y));
  add_child(reward_slot_);
  init_character_info_by_level(CHARACTER_INFO_X, CHARACTER_INFO_Y);
  init_game_speed_buff();
  init_skill();
  result_clear_ = ingame_abstract::game_ui::word::result_clear::create();
  // The words go in through add_word, not add_child, which lets the base class manage them; its
  // reset hides both.
  add_word(result_clear_);
  trial_phase_ = game_ui::word::trial_phase::create();
  add_word(trial_phase_);
}

bool ui_scene::reset() {
  // The base answers false before init(); returning here keeps the still empty slot pointer from
  // being used.
  if (!ui_scene_abstract::reset()) return false;
  reward_slot_->reset();
  return true;
}

void ui_scene::set_visible_ui(bool in_visible) {
  // Without a slot the base is not called either, so the bars and the slot change together or not
  // at all.
  if (!reward_slot_) return;
  ui_scene_abstract::set_visible_ui(in_visible);
  if (in_visible)
    reward_slot_->show();
  else
    reward_slot_->hide();
}

void ui_scene::dispose() {
  reward_slot_ = platform::dispose(reward_slot_);
  ui_scene_abstract::dispose();
}

}  // namespace vesk::stages::dungeon_trial::scene
