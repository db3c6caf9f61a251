#include "stages/dungeon_trial/stage_dungeon_trial.h"

#include "logic/game/game_etc_manager.h"
#include "logic/services/expedition_service.h"
#include "logic/services/registry.h"
#include "logic/util/timeout_obj.h"
#include "stages/dungeon_trial/brain.h"
#include "stages/dungeon_trial/controller.h"
#include "stages/dungeon_trial/game_data.h"
#include "stages/dungeon_trial/scene/bg_deco_scene.h"
#include "stages/dungeon_trial/scene/bg_scene.h"
#include "stages/dungeon_trial/scene/ui_scene.h"
#include "stages/ingame_abstract/bg/bg_list.h"
#include "stages/ingame_abstract/bg_deco/bg_deco_list_abstract.h"
#include "stages/ingame_abstract/scene/deco_btm_scene.h"
#include "stages/ingame_abstract/scene/deco_scene.h"
#include "stages/ingame_abstract/scene/field_scene.h"
#include "stages/ingame_abstract/scene/scene_enum.h"

namespace vesk::stages::dungeon_trial {

namespace {
constexpr double TRIAL_INIT_INTERNAL_DELAY_MS = 10;
}  // namespace

stage_dungeon_trial::stage_dungeon_trial() : stage_ingame_abstract("stage_dungeon_trial") {}
stage_dungeon_trial::~stage_dungeon_trial() = default;

void stage_dungeon_trial::init() {
  stage_ingame_abstract::init();
  if (auto* t = timeout_obj()) t->set_timeout([this] { init_internal(); }, TRIAL_INIT_INTERNAL_DELAY_MS);
}

bool stage_dungeon_trial::init_contents() {
  namespace is = ingame_abstract::scene;
  if (!stage_ingame_abstract::init_contents()) return false;
  bg_scene_ = scene::bg_scene::create();
  add_to_scene(is::scene_enum::SCENE_BG, bg_scene_);
  bg_deco_scene_ = scene::bg_deco_scene::create();
  add_to_scene(is::scene_enum::SCENE_BG_DECO, bg_deco_scene_);
  field_scene_ = is::field_scene::create();
  add_to_scene(is::scene_enum::SCENE_FIELD, field_scene_);
  ui_scene_ = scene::ui_scene::create();
  set_ui_scene(ui_scene_);
  add_to_scene(is::scene_enum::SCENE_UI, ui_scene_);
  deco_btm_scene_ = is::deco_btm_scene::create();
  add_to_scene(is::scene_enum::SCENE_DECORATION_BTM, deco_btm_scene_);
  deco_scene_ = is::deco_scene::create();
  add_to_scene(is::scene_enum::SCENE_DECORATION, deco_scene_);
  check_complete_load();
  return true;
}

bool stage_dungeon_trial::init_brain() {
  set_brain(std::make_shared<dungeon_trial::brain>(this));
  return true;
}

bool stage_dungeon_trial::init_controller() {
  set_controller(std::make_shared<dungeon_trial::controller>(this));
  return true;
}

bool stage_dungeon_trial::check_complete_load() {
  if (!loaded_normal() || !loaded_atlas()) return false;
  complete_load();
  show();
  return true;
}

bool stage_dungeon_trial::reset_rect_pos() {
  auto& etc = logic::game::game_etc_manager::getInstance();
  etc.set_sky_pos_y_min(SKY_POS_Y_MIN);
  etc.set_ground_pos_y_min(GROUND_POS_Y_MIN);
  return true;
}

bool stage_dungeon_trial::reset_after_show() {
  if (!stage_ingame_abstract::reset_after_show()) return false;
  (void)logic::services::expeditions().stop_timer();
  return true;
}

bool stage_dungeon_trial::update_game(double in_elapsed, bool in_need_update_cooltime) {
  if (!controller()) return false;
  update_ui_scene(in_elapsed, in_need_update_cooltime);
  update_my_team(in_elapsed, in_need_update_cooltime);
  update_enemy_team(in_elapsed, in_need_update_cooltime);
  update_bullet(in_elapsed);
  update_bg(in_elapsed);
  return true;
}

bool stage_dungeon_trial::update_ui_scene(double in_elapsed, bool in_need_update_cooltime) {
  return ui_scene_ && ui_scene_->update(in_elapsed, in_need_update_cooltime);
}

bool stage_dungeon_trial::reset() {
  if (!bg_scene_ || !ui_scene_ || !stage_ingame_abstract::reset()) return false;
  bg_scene_->reset();
  bg_deco_scene_->reset();
  ui_scene_->reset();
  deco_scene_->reset();
  deco_btm_scene_->reset();
  return true;
}

void stage_dungeon_trial::dispose() {
  remove_event();
  bg_scene_ = platform::dispose(bg_scene_);
  bg_deco_scene_ = platform::dispose(bg_deco_scene_);
  field_scene_ = platform::dispose(field_scene_);
  deco_btm_scene_ = platform::dispose(deco_btm_scene_);
  deco_scene_ = platform::dispose(deco_scene_);
  // The base disposes the HUD layer it was handed.
  ui_scene_.reset();
  stage_ingame_abstract::dispose();
}

ingame_abstract::bg::bg_list_abstract* stage_dungeon_trial::bg() const { return bg_scene_ ? bg_scene_->bg() : nullptr; }
ingame_abstract::bg_deco::bg_deco_list_abstract* stage_dungeon_trial::bg_deco() const {
  return bg_deco_scene_ ? bg_deco_scene_->bg_deco() : nullptr;
}
ingame_abstract::field::field_list_abstract* stage_dungeon_trial::field() const {
  return field_scene_ ? field_scene_->field() : nullptr;
}
obj::effect::ui::skill_bg_effect::skill_bg_effect* stage_dungeon_trial::skill_bg_effect() const {
  return deco_btm_scene_ ? deco_btm_scene_->skill_bg_effect() : nullptr;
}

dungeon_trial::brain* stage_dungeon_trial::brain() const {
  return dynamic_cast<dungeon_trial::brain*>(brain_abstract());
}
dungeon_trial::game_data* stage_dungeon_trial::game_data() const {
  return dynamic_cast<dungeon_trial::game_data*>(game_data_abstract());
}

}  // namespace vesk::stages::dungeon_trial
