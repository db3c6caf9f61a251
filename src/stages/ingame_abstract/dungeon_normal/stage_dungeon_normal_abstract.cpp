#include "stages/ingame_abstract/dungeon_normal/stage_dungeon_normal_abstract.h"

#include "stages/ingame_abstract/bg/bg_list_abstract.h"
#include "stages/ingame_abstract/bg_deco/bg_deco_list_abstract.h"
#include "stages/ingame_abstract/bg_effect/bg_effect_list_abstract.h"
#include "stages/ingame_abstract/scene/bg_deco_scene.h"
#include "stages/ingame_abstract/scene/bg_effect_scene.h"
#include "stages/ingame_abstract/scene/bg_scene.h"
#include "stages/ingame_abstract/scene/deco_btm_scene.h"
#include "stages/ingame_abstract/scene/deco_scene.h"
#include "stages/ingame_abstract/scene/field_scene.h"
#include "stages/ingame_abstract/scene/scene_enum.h"
#include "stages/ingame_abstract/scene/ui_scene.h"

namespace vesk::stages::ingame_abstract::dungeon_normal {

bool stage_dungeon_normal_abstract::init_contents() {
  namespace ds = ingame_abstract::scene;
  if (!stage_dungeon_abstract::init_contents()) return false;
  bg_scene_ = ds::bg_scene::create();
  add_to_scene(scene::scene_enum::SCENE_BG, bg_scene_);
  bg_deco_scene_ = ds::bg_deco_scene::create();
  add_to_scene(scene::scene_enum::SCENE_BG_DECO, bg_deco_scene_);
  bg_effect_scene_ = ds::bg_effect_scene::create();
  add_to_scene(scene::scene_enum::SCENE_BG_EFFECT, bg_effect_scene_);
  field_scene_ = ds::field_scene::create();
  add_to_scene(scene::scene_enum::SCENE_FIELD, field_scene_);
  ui_scene_ = make_ui_scene();
  set_ui_scene(ui_scene_);
  add_to_scene(scene::scene_enum::SCENE_UI, ui_scene_);
  deco_btm_scene_ = ds::deco_btm_scene::create();
  add_to_scene(scene::scene_enum::SCENE_DECORATION_BTM, deco_btm_scene_);
  deco_scene_ = ds::deco_scene::create();
  add_to_scene(scene::scene_enum::SCENE_DECORATION, deco_scene_);
  init_buff_doll();
  check_complete_load();
  return true;
}

std::shared_ptr<ingame_abstract::scene::ui_scene> stage_dungeon_normal_abstract::make_ui_scene() {
  return ingame_abstract::scene::ui_scene::create();
}

bg::bg_list_abstract* stage_dungeon_normal_abstract::bg() const { return bg_scene_ ? bg_scene_->bg() : nullptr; }
bg_deco::bg_deco_list_abstract* stage_dungeon_normal_abstract::bg_deco() const {
  return bg_deco_scene_ ? bg_deco_scene_->bg_deco() : nullptr;
}
bg_effect::bg_effect_list_abstract* stage_dungeon_normal_abstract::bg_effect() const {
  return bg_effect_scene_ ? bg_effect_scene_->bg_effect() : nullptr;
}
field::field_list_abstract* stage_dungeon_normal_abstract::field() const {
  return field_scene_ ? field_scene_->field() : nullptr;
}
obj::effect::ui::skill_bg_effect::skill_bg_effect* stage_dungeon_normal_abstract::skill_bg_effect() const {
  return deco_btm_scene_ ? deco_btm_scene_->skill_bg_effect() : nullptr;
}

bool stage_dungeon_normal_abstract::reset() {
  if (!bg() || !stage_dungeon_abstract::reset()) return false;
  bg_deco_scene_->reset();
  ui_scene_->reset();
  deco_scene_->reset();
  deco_btm_scene_->reset();
  return true;
}

void stage_dungeon_normal_abstract::dispose() {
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

}  // namespace vesk::stages::ingame_abstract::dungeon_normal
