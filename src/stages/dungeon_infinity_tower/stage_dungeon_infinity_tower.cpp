#include "stages/dungeon_infinity_tower/stage_dungeon_infinity_tower.h"

#include "logic/services/expedition_service.h"
#include "logic/services/registry.h"
#include "platform/display/texture_atlas.h"
#include "stages/dungeon_infinity_tower/bg/bg_list.h"
#include "stages/dungeon_infinity_tower/brain.h"
#include "stages/dungeon_infinity_tower/controller.h"
#include "stages/dungeon_infinity_tower/field/field_list.h"
#include "stages/dungeon_infinity_tower/game_data.h"
#include "stages/dungeon_infinity_tower/scene/bg_scene.h"
#include "stages/dungeon_infinity_tower/scene/deco_scene.h"
#include "stages/dungeon_infinity_tower/scene/field_scene.h"
#include "stages/dungeon_infinity_tower/scene/ui_scene.h"
#include "stages/ingame_abstract/bg_deco/bg_deco_list_abstract.h"
#include "stages/ingame_abstract/bg_effect/bg_effect_list_abstract.h"
#include "stages/ingame_abstract/controller_abstract.h"
#include "stages/ingame_abstract/scene/bg_deco_scene.h"
#include "stages/ingame_abstract/scene/bg_effect_scene.h"
#include "stages/ingame_abstract/scene/deco_btm_scene.h"
#include "stages/ingame_abstract/scene/scene.h"
#include "stages/ingame_abstract/scene/scene_enum.h"

namespace vesk::stages::dungeon_infinity_tower {

namespace {

namespace se = ingame_abstract::scene::scene_enum;

constexpr double SKY_POS_Y_MIN = 230;
constexpr double GROUND_POS_Y_MIN = 400;

}  // namespace

stage_dungeon_infinity_tower::~stage_dungeon_infinity_tower() = default;

dungeon_infinity_tower::brain* stage_dungeon_infinity_tower::brain() const {
  return dynamic_cast<dungeon_infinity_tower::brain*>(brain_abstract());
}

dungeon_infinity_tower::game_data* stage_dungeon_infinity_tower::game_data() const {
  return dynamic_cast<dungeon_infinity_tower::game_data*>(game_data_abstract());
}

void stage_dungeon_infinity_tower::init() {
  stage_ingame_abstract::init();
  schedule_init_internal();
}

bool stage_dungeon_infinity_tower::init_atlas() {
  load_dungeon_atlas(TOWER_ATLAS, TOWER_ATLAS_FOLDER);
  return stage_ingame_abstract::init_atlas();
}

bool stage_dungeon_infinity_tower::init_contents() {
  namespace ds = ingame_abstract::scene;
  if (!stage_ingame_abstract::init_contents()) return false;
  bg_scene_ = scene::bg_scene::create();
  add_to_scene(se::SCENE_BG, bg_scene_);
  bg_deco_scene_ = ds::bg_deco_scene::create();
  add_to_scene(se::SCENE_BG_DECO, bg_deco_scene_);
  bg_effect_scene_ = ds::bg_effect_scene::create();
  add_to_scene(se::SCENE_BG_EFFECT, bg_effect_scene_);
  field_scene_ = scene::field_scene::create();
  add_to_scene(se::SCENE_FIELD, field_scene_);
  if (const auto& layers = this->scene())
    field_scene_->init_field(layers->get_scene(se::SCENE_FIELD_HIGH), layers->get_scene(se::SCENE_FIELD));
  ui_scene_ = scene::ui_scene::create();
  set_ui_scene(ui_scene_);
  add_to_scene(se::SCENE_UI, ui_scene_);
  deco_btm_scene_ = ds::deco_btm_scene::create();
  add_to_scene(se::SCENE_DECORATION_BTM, deco_btm_scene_);
  if (const auto& tower_atlas = dungeon_atlas()) {
    deco_scene_ = scene::deco_scene::create();
    add_to_scene(se::SCENE_DECORATION, deco_scene_);
    (void)deco_scene_->init_light(tower_atlas->get_texture("light"));
  }
  check_complete_load();
  return true;
}

bool stage_dungeon_infinity_tower::check_complete_load() { return complete_load_once_loaded(); }

bool stage_dungeon_infinity_tower::init_brain() {
  set_brain(std::make_shared<dungeon_infinity_tower::brain>(this));
  return true;
}

bool stage_dungeon_infinity_tower::init_controller() {
  set_controller(std::make_shared<dungeon_infinity_tower::controller>(this));
  return true;
}

bool stage_dungeon_infinity_tower::reset_rect_pos() { return set_rect_pos(SKY_POS_Y_MIN, GROUND_POS_Y_MIN); }

bool stage_dungeon_infinity_tower::reset_after_show() {
  if (!stage_ingame_abstract::reset_after_show()) return false;
  (void)logic::services::expeditions().stop_timer();
  return true;
}

bool stage_dungeon_infinity_tower::update_game(double in_elapsed, bool in_need_update_cooltime) {
  if (!controller()) return false;
  update_ui_scene(in_elapsed, in_need_update_cooltime);
  update_my_team(in_elapsed, in_need_update_cooltime);
  update_enemy_team(in_elapsed, in_need_update_cooltime);
  update_bullet(in_elapsed);
  update_bg(in_elapsed);
  update_bg_effect(in_elapsed);
  return true;
}

bool stage_dungeon_infinity_tower::update_ui_scene(double in_elapsed, bool in_need_update_cooltime) {
  return ui_scene_ && ui_scene_->update(in_elapsed, in_need_update_cooltime);
}

bool stage_dungeon_infinity_tower::update_bg(double in_elapsed) {
  auto* list = bg();
  return in_elapsed != 0 && list && list->update(in_elapsed);
}

bool stage_dungeon_infinity_tower::update_bg_effect(double in_elapsed) {
  auto* list = bg_effect();
  return in_elapsed != 0 && list && list->update(in_elapsed);
}

dungeon_infinity_tower::bg::bg_list* stage_dungeon_infinity_tower::bg_list() const {
  return bg_scene_ ? bg_scene_->bg() : nullptr;
}
dungeon_infinity_tower::field::field_list* stage_dungeon_infinity_tower::field_list() const {
  return field_scene_ ? field_scene_->field() : nullptr;
}
ingame_abstract::bg::bg_list_abstract* stage_dungeon_infinity_tower::bg() const { return bg_list(); }
ingame_abstract::bg_deco::bg_deco_list_abstract* stage_dungeon_infinity_tower::bg_deco() const {
  return bg_deco_scene_ ? bg_deco_scene_->bg_deco() : nullptr;
}
ingame_abstract::bg_effect::bg_effect_list_abstract* stage_dungeon_infinity_tower::bg_effect() const {
  return bg_effect_scene_ ? bg_effect_scene_->bg_effect() : nullptr;
}
ingame_abstract::field::field_list_abstract* stage_dungeon_infinity_tower::field() const { return field_list(); }
obj::effect::ui::skill_bg_effect::skill_bg_effect* stage_dungeon_infinity_tower::skill_bg_effect() const {
  return deco_btm_scene_ ? deco_btm_scene_->skill_bg_effect() : nullptr;
}

bool stage_dungeon_infinity_tower::reset() {
  if (!bg_scene_ || !stage_ingame_abstract::reset()) return false;
  bg_deco_scene_->reset();
  ui_scene_->reset();
  if (deco_scene_) deco_scene_->reset();
  deco_btm_scene_->reset();
  return true;
}

void stage_dungeon_infinity_tower::dispose() {
  remove_event();
  bg_scene_ = platform::dispose(bg_scene_);
  bg_deco_scene_ = platform::dispose(bg_deco_scene_);
  bg_effect_scene_ = platform::dispose(bg_effect_scene_);
  field_scene_ = platform::dispose(field_scene_);
  deco_btm_scene_ = platform::dispose(deco_btm_scene_);
  deco_scene_ = platform::dispose(deco_scene_);
  // The base disposes the UI layer it was handed.
  ui_scene_.reset();
  // The base gives the tower atlas back.
  stage_ingame_abstract::dispose();
}

}  // namespace vesk::stages::dungeon_infinity_tower
