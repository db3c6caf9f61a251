#include "stages/ingame_abstract/pvp/stage_pvp_abstract.h"

#include "logic/services/expedition_service.h"
#include "logic/services/registry.h"
#include "stages/ingame_abstract/controller_abstract.h"
#include "stages/ingame_abstract/pvp/brain.h"
#include "stages/ingame_abstract/pvp/controller.h"
#include "stages/ingame_abstract/pvp/game_data.h"
#include "stages/ingame_abstract/pvp/scene/ui_scene.h"
#include "stages/ingame_abstract/scene/bg_scene.h"
#include "stages/ingame_abstract/scene/deco_btm_scene.h"
#include "stages/ingame_abstract/scene/deco_scene.h"
#include "stages/ingame_abstract/scene/field_scene.h"
#include "stages/ingame_abstract/scene/scene_enum.h"

namespace vesk::stages::ingame_abstract::pvp {

namespace {
constexpr double SKY_POS_Y_MIN = 230;
constexpr double GROUND_POS_Y_MIN = 400;
}  // namespace

stage_pvp_abstract::~stage_pvp_abstract() = default;

pvp::brain* stage_pvp_abstract::brain() const { return dynamic_cast<pvp::brain*>(brain_abstract()); }

pvp::game_data* stage_pvp_abstract::game_data() const { return dynamic_cast<pvp::game_data*>(game_data_abstract()); }

void stage_pvp_abstract::init() {
  stage_ingame_abstract::init();
  schedule_init_internal();
}

bool stage_pvp_abstract::init_brain() {
  set_brain(std::make_shared<pvp::brain>(this));
  return true;
}

bool stage_pvp_abstract::init_controller() {
  set_controller(std::make_shared<pvp::controller>(this));
  return true;
}

bool stage_pvp_abstract::init_contents() {
  namespace ds = ingame_abstract::scene;
  namespace se = ingame_abstract::scene::scene_enum;
  if (!stage_ingame_abstract::init_contents()) return false;
  bg_scene_ = ds::bg_scene::create();
  add_to_scene(se::SCENE_BG, bg_scene_);
  field_scene_ = ds::field_scene::create();
  add_to_scene(se::SCENE_FIELD, field_scene_);
  ui_scene_ = scene::ui_scene::create();
  set_ui_scene(ui_scene_);
  add_to_scene(se::SCENE_UI, ui_scene_);
  deco_btm_scene_ = ds::deco_btm_scene::create();
  add_to_scene(se::SCENE_DECORATION_BTM, deco_btm_scene_);
  deco_scene_ = ds::deco_scene::create();
  add_to_scene(se::SCENE_DECORATION, deco_scene_);
  check_complete_load();
  return true;
}

bool stage_pvp_abstract::check_complete_load() { return complete_load_once_loaded(); }

bool stage_pvp_abstract::reset_rect_pos() { return set_rect_pos(SKY_POS_Y_MIN, GROUND_POS_Y_MIN); }

bool stage_pvp_abstract::reset_after_show() {
  if (!controller()) return false;
  refresh_enemy_buffs();
  if (!stage_ingame_abstract::reset_after_show()) return false;
  (void)logic::services::expeditions().stop_timer();
  return true;
}

bool stage_pvp_abstract::update_game(double in_elapsed, bool in_need_update_cooltime) {
  if (!controller()) return false;
  update_ui_scene(in_elapsed, in_need_update_cooltime);
  update_my_team(in_elapsed, in_need_update_cooltime);
  update_enemy_team(in_elapsed, in_need_update_cooltime);
  update_bullet(in_elapsed);
  update_bg(in_elapsed);
  update_bg_effect(in_elapsed);
  return true;
}

bool stage_pvp_abstract::update_ui_scene(double in_elapsed, bool in_need_update_cooltime) {
  return ui_scene_ && ui_scene_->update(in_elapsed, in_need_update_cooltime);
}

std::shared_ptr<ingame_abstract::game_ui::boss_gauge> stage_pvp_abstract::init_boss_gauge() {
  return ui_scene_ ? ui_scene_->init_boss_gauge() : nullptr;
}

ingame_abstract::bg::bg_list_abstract* stage_pvp_abstract::bg() const { return bg_scene_ ? bg_scene_->bg() : nullptr; }
ingame_abstract::field::field_list_abstract* stage_pvp_abstract::field() const {
  return field_scene_ ? field_scene_->field() : nullptr;
}
obj::effect::ui::skill_bg_effect::skill_bg_effect* stage_pvp_abstract::skill_bg_effect() const {
  return deco_btm_scene_ ? deco_btm_scene_->skill_bg_effect() : nullptr;
}

bool stage_pvp_abstract::reset() {
  if (!bg_scene_ || !stage_ingame_abstract::reset()) return false;
  ui_scene_->reset();
  deco_scene_->reset();
  deco_btm_scene_->reset();
  return true;
}

void stage_pvp_abstract::dispose() {
  remove_event();
  bg_scene_ = platform::dispose(bg_scene_);
  field_scene_ = platform::dispose(field_scene_);
  deco_btm_scene_ = platform::dispose(deco_btm_scene_);
  deco_scene_ = platform::dispose(deco_scene_);
  report_leave();
  // The base disposes the UI layer it was handed.
  ui_scene_.reset();
  stage_ingame_abstract::dispose();
}

}  // namespace vesk::stages::ingame_abstract::pvp
