#include "stages/dungeon_infinity_tower/stage_dungeon_infinity_tower.h"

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

}  // namespace

stage_dungeon_infinity_tower::~stage_dungeon_infinity_tower() = default;

dungeon_infinity_tower::brain* stage_dungeon_infinity_tower::brain() const {
  return brain_as<dungeon_infinity_tower::brain>();
}

dungeon_infinity_tower::game_data* stage_dungeon_infinity_tower::game_data() const {
  return game_data_as<dungeon_infinity_tower::game_data>();
}

bool stage_dungeon_infinity_tower::init_atlas() {
  load_dungeon_atlas(TOWER_ATLAS, TOWER_ATLAS_FOLDER);
  return stage_dungeon_abstract::init_atlas();
}

bool stage_dungeon_infinity_tower::init_contents() {
  namespace ds = ingame_abstract::scene;
  if (!stage_dungeon_abstract::init_contents()) return false;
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

bool stage_dungeon_infinity_tower::init_brain() { return make_brain<dungeon_infinity_tower::brain>(this); }

bool stage_dungeon_infinity_tower::init_controller() {
  return make_controller<dungeon_infinity_tower::controller>(this);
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
  if (!bg_scene_ || !stage_dungeon_abstract::reset()) return false;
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
  stage_dungeon_abstract::dispose();
}

}  // namespace vesk::stages::dungeon_infinity_tower
