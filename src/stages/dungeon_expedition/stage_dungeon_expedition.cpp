#include "stages/dungeon_expedition/stage_dungeon_expedition.h"

#include "logic/services/expedition_service.h"
#include "logic/services/registry.h"
#include "stages/dungeon_expedition/brain.h"
#include "stages/dungeon_expedition/controller.h"
#include "stages/dungeon_expedition/game_data.h"
#include "stages/dungeon_expedition/scene/bg_deco_scene.h"
#include "stages/dungeon_expedition/scene/ui_scene.h"
#include "stages/ingame_abstract/controller_abstract.h"
#include "stages/ingame_abstract/scene/bg_scene.h"
#include "stages/ingame_abstract/scene/deco_btm_scene.h"
#include "stages/ingame_abstract/scene/deco_scene.h"
#include "stages/ingame_abstract/scene/scene_enum.h"

namespace vesk::stages::dungeon_expedition {

namespace {
constexpr double SKY_POS_Y_MIN = 280;
constexpr double GROUND_POS_Y_MIN = 450;
}  // namespace

dungeon_expedition::brain* stage_dungeon_expedition::brain() const {
  return dynamic_cast<dungeon_expedition::brain*>(brain_abstract());
}

dungeon_expedition::game_data* stage_dungeon_expedition::game_data() const {
  return dynamic_cast<dungeon_expedition::game_data*>(game_data_abstract());
}

void stage_dungeon_expedition::init() {
  stage_ingame_abstract::init();
  schedule_init_internal();
}

bool stage_dungeon_expedition::init_brain() {
  set_brain(std::make_shared<dungeon_expedition::brain>(this));
  return true;
}

bool stage_dungeon_expedition::init_controller() {
  set_controller(std::make_shared<dungeon_expedition::controller>(this));
  return true;
}

bool stage_dungeon_expedition::init_contents() {
  namespace ds = ingame_abstract::scene;
  namespace se = ingame_abstract::scene::scene_enum;
  if (!stage_ingame_abstract::init_contents()) return false;
  bg_scene_ = ds::bg_scene::create();
  add_to_scene(se::SCENE_BG, bg_scene_);
  bg_deco_scene_ = scene::bg_deco_scene::create();
  add_to_scene(se::SCENE_BG_DECO, bg_deco_scene_);
  ui_scene_ = scene::ui_scene::create();
  set_ui_scene(ui_scene_);
  add_to_scene(se::SCENE_UI, ui_scene_);
  deco_btm_scene_ = ds::deco_btm_scene::create();
  add_to_scene(se::SCENE_DECORATION_BTM, deco_btm_scene_);
  deco_scene_ = ds::deco_scene::create();
  add_to_scene(se::SCENE_DECORATION, deco_scene_);
  init_buff_doll();
  check_complete_load();
  return true;
}

bool stage_dungeon_expedition::check_complete_load() { return complete_load_once_loaded(); }

bool stage_dungeon_expedition::reset_rect_pos() { return set_rect_pos(SKY_POS_Y_MIN, GROUND_POS_Y_MIN); }

bool stage_dungeon_expedition::reset_after_show() {
  if (!stage_ingame_abstract::reset_after_show()) return false;
  (void)logic::services::expeditions().start_timer();
  return true;
}

bool stage_dungeon_expedition::update_game(double in_elapsed, bool in_need_update_cooltime) {
  if (!controller()) return false;
  update_ui_scene(in_elapsed, in_need_update_cooltime);
  update_my_team(in_elapsed, in_need_update_cooltime);
  update_enemy_team(in_elapsed, in_need_update_cooltime);
  update_bullet(in_elapsed);
  return true;
}

bool stage_dungeon_expedition::update_ui_scene(double in_elapsed, bool in_need_update_cooltime) {
  return ui_scene_ && ui_scene_->update(in_elapsed, in_need_update_cooltime);
}

ingame_abstract::bg::bg_list_abstract* stage_dungeon_expedition::bg() const {
  return bg_scene_ ? bg_scene_->bg() : nullptr;
}
ingame_abstract::bg_deco::bg_deco_list_abstract* stage_dungeon_expedition::bg_deco() const {
  return bg_deco_scene_ ? bg_deco_scene_->bg_deco() : nullptr;
}
obj::effect::ui::skill_bg_effect::skill_bg_effect* stage_dungeon_expedition::skill_bg_effect() const {
  return deco_btm_scene_ ? deco_btm_scene_->skill_bg_effect() : nullptr;
}

std::shared_ptr<ingame_abstract::game_ui::boss_gauge> stage_dungeon_expedition::init_boss_gauge() {
  return ui_scene_ ? ui_scene_->init_boss_gauge() : nullptr;
}

bool stage_dungeon_expedition::reset() {
  if (!bg_scene_ || !stage_ingame_abstract::reset()) return false;
  bg_deco_scene_->reset();
  ui_scene_->reset();
  deco_scene_->reset();
  deco_btm_scene_->reset();
  return true;
}

void stage_dungeon_expedition::dispose() {
  remove_event();
  bg_scene_ = platform::dispose(bg_scene_);
  bg_deco_scene_ = platform::dispose(bg_deco_scene_);
  deco_btm_scene_ = platform::dispose(deco_btm_scene_);
  deco_scene_ = platform::dispose(deco_scene_);
  // The base disposes the UI layer it was handed.
  ui_scene_.reset();
  stage_ingame_abstract::dispose();
}

}  // namespace vesk::stages::dungeon_expedition
