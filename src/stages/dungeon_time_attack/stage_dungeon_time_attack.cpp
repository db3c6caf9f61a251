#include "stages/dungeon_time_attack/stage_dungeon_time_attack.h"

#include "stages/dungeon_time_attack/brain.h"
#include "stages/dungeon_time_attack/controller.h"
#include "stages/dungeon_time_attack/game_data.h"
#include "stages/dungeon_time_attack/game_ui/hud/hud_btm.h"
#include "stages/dungeon_time_attack/scene/ui_scene.h"
#include "stages/ingame_abstract/bg/bg_list_abstract.h"
#include "stages/ingame_abstract/bg_deco/bg_deco_list_abstract.h"
#include "stages/ingame_abstract/bg_effect/bg_effect_list_abstract.h"
#include "stages/ingame_abstract/controller_abstract.h"
#include "stages/ingame_abstract/scene/bg_deco_scene.h"
#include "stages/ingame_abstract/scene/bg_effect_scene.h"
#include "stages/ingame_abstract/scene/bg_scene.h"
#include "stages/ingame_abstract/scene/deco_btm_scene.h"
#include "stages/ingame_abstract/scene/deco_scene.h"
#include "stages/ingame_abstract/scene/field_scene.h"
#include "stages/ingame_abstract/scene/scene_enum.h"

namespace vesk::stages::dungeon_time_attack {

namespace {

namespace se = ingame_abstract::scene::scene_enum;
// The camera of this stage runs on twice the frame time.
constexpr double LAND_TIME_FACTOR = 2;

}  // namespace

stage_dungeon_time_attack::~stage_dungeon_time_attack() = default;

dungeon_time_attack::brain* stage_dungeon_time_attack::brain() const { return brain_as<dungeon_time_attack::brain>(); }

dungeon_time_attack::game_data* stage_dungeon_time_attack::game_data() const {
  return game_data_as<dungeon_time_attack::game_data>();
}

bool stage_dungeon_time_attack::init_contents() {
  namespace ds = ingame_abstract::scene;
  if (!stage_dungeon_abstract::init_contents()) return false;
  bg_scene_ = ds::bg_scene::create();
  add_to_scene(se::SCENE_BG, bg_scene_);
  bg_deco_scene_ = ds::bg_deco_scene::create();
  add_to_scene(se::SCENE_BG_DECO, bg_deco_scene_);
  bg_effect_scene_ = ds::bg_effect_scene::create();
  add_to_scene(se::SCENE_BG_EFFECT, bg_effect_scene_);
  field_scene_ = ds::field_scene::create();
  add_to_scene(se::SCENE_FIELD, field_scene_);
  ui_scene_ = scene::ui_scene::create();
  set_ui_scene(ui_scene_);
  add_to_scene(se::SCENE_UI, ui_scene_);
  deco_btm_scene_ = ds::deco_btm_scene::create();
  add_to_scene(se::SCENE_DECORATION_BTM, deco_btm_scene_);
  deco_scene_ = ds::deco_scene::create();
  add_to_scene(se::SCENE_DECORATION, deco_scene_);
  // Made, but this stage never asks the buff doll to appear.
  init_buff_doll();
  check_complete_load();
  return true;
}

bool stage_dungeon_time_attack::init_brain() { return make_brain<dungeon_time_attack::brain>(this); }

bool stage_dungeon_time_attack::init_controller() { return make_controller<dungeon_time_attack::controller>(this); }

bool stage_dungeon_time_attack::update_game(double in_elapsed, bool in_need_update_cooltime) {
  if (!stage_dungeon_abstract::update_game(in_elapsed, in_need_update_cooltime)) return false;
  update_time();
  if (auto* c = controller()) c->update_land(LAND_TIME_FACTOR * in_elapsed, false);
  return true;
}

bool stage_dungeon_time_attack::update_time() {
  auto* data = game_data();
  auto* hud = ui_scene_ ? ui_scene_->hud_btm_time_attack() : nullptr;
  return data && hud && hud->set_remain_time(data->remain_time());
}

bool stage_dungeon_time_attack::update_distance() {
  auto* data = game_data();
  auto* hud = ui_scene_ ? ui_scene_->hud_btm_time_attack() : nullptr;
  return data && hud && hud->set_distance(data->act());
}

ingame_abstract::bg::bg_list_abstract* stage_dungeon_time_attack::bg() const {
  return bg_scene_ ? bg_scene_->bg() : nullptr;
}
ingame_abstract::bg_deco::bg_deco_list_abstract* stage_dungeon_time_attack::bg_deco() const {
  return bg_deco_scene_ ? bg_deco_scene_->bg_deco() : nullptr;
}
ingame_abstract::bg_effect::bg_effect_list_abstract* stage_dungeon_time_attack::bg_effect() const {
  return bg_effect_scene_ ? bg_effect_scene_->bg_effect() : nullptr;
}
ingame_abstract::field::field_list_abstract* stage_dungeon_time_attack::field() const {
  return field_scene_ ? field_scene_->field() : nullptr;
}
obj::effect::ui::skill_bg_effect::skill_bg_effect* stage_dungeon_time_attack::skill_bg_effect() const {
  return deco_btm_scene_ ? deco_btm_scene_->skill_bg_effect() : nullptr;
}

bool stage_dungeon_time_attack::reset() {
  if (!bg_scene_ || !stage_dungeon_abstract::reset()) return false;
  bg_deco_scene_->reset();
  ui_scene_->reset();
  deco_scene_->reset();
  deco_btm_scene_->reset();
  return true;
}

void stage_dungeon_time_attack::dispose() {
  remove_event();
  bg_scene_ = platform::dispose(bg_scene_);
  bg_deco_scene_ = platform::dispose(bg_deco_scene_);
  bg_effect_scene_ = platform::dispose(bg_effect_scene_);
  field_scene_ = platform::dispose(field_scene_);
  deco_btm_scene_ = platform::dispose(deco_btm_scene_);
  deco_scene_ = platform::dispose(deco_scene_);
  // The base disposes the UI layer it was handed.
  ui_scene_.reset();
  stage_dungeon_abstract::dispose();
}

}  // namespace vesk::stages::dungeon_time_attack
