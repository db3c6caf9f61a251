#include "stages/ingame_abstract/act_dungeon/stage_act_dungeon_abstract.h"

#include "stages/ingame_abstract/act_dungeon/scene/act_ui_scene_abstract.h"
#include "stages/ingame_abstract/bg/bg_list_abstract.h"
#include "stages/ingame_abstract/bg_effect/bg_effect_list_abstract.h"
#include "stages/ingame_abstract/scene/bg_effect_scene.h"
#include "stages/ingame_abstract/scene/bg_scene.h"
#include "stages/ingame_abstract/scene/deco_btm_scene.h"
#include "stages/ingame_abstract/scene/deco_scene.h"
#include "stages/ingame_abstract/scene/field_scene.h"
#include "stages/ingame_abstract/scene/scene_enum.h"

namespace vesk::stages::ingame_abstract::act_dungeon {

namespace {

namespace act_se = ingame_abstract::scene::scene_enum;

}  // namespace

stage_act_dungeon_abstract::stage_act_dungeon_abstract(const char* in_name, const char* in_atlas,
                                                       const char* in_atlas_folder, const act_dungeon_info& in_info)
    : stage_dungeon_abstract(in_name, {.land_time_factor = 1}),
      atlas_name_(in_atlas),
      atlas_folder_(in_atlas_folder),
      info_(in_info) {}

stage_act_dungeon_abstract::~stage_act_dungeon_abstract() = default;

bool stage_act_dungeon_abstract::init_atlas() {
  load_dungeon_atlas(atlas_name_, atlas_folder_);
  return stage_dungeon_abstract::init_atlas();
}

bool stage_act_dungeon_abstract::init_contents() {
  namespace ds = ingame_abstract::scene;
  if (!stage_dungeon_abstract::init_contents()) return false;
  bg_scene_ = ds::bg_scene::create();
  add_to_scene(act_se::SCENE_BG, bg_scene_);
  init_bg_deco_scene();
  bg_effect_scene_ = ds::bg_effect_scene::create();
  add_to_scene(act_se::SCENE_BG_EFFECT, bg_effect_scene_);
  field_scene_ = ds::field_scene::create();
  add_to_scene(act_se::SCENE_FIELD, field_scene_);
  ui_scene_ = make_ui_scene();
  set_ui_scene(ui_scene_);
  add_to_scene(act_se::SCENE_UI, ui_scene_);
  deco_btm_scene_ = ds::deco_btm_scene::create();
  add_to_scene(act_se::SCENE_DECORATION_BTM, deco_btm_scene_);
  if (builds_deco_scene()) {
    deco_scene_ = ds::deco_scene::create();
    add_to_scene(act_se::SCENE_DECORATION, deco_scene_);
  }
  check_complete_load();
  return true;
}

ingame_abstract::bg::bg_list_abstract* stage_act_dungeon_abstract::bg() const {
  return bg_scene_ ? bg_scene_->bg() : nullptr;
}
ingame_abstract::bg_effect::bg_effect_list_abstract* stage_act_dungeon_abstract::bg_effect() const {
  return bg_effect_scene_ ? bg_effect_scene_->bg_effect() : nullptr;
}
ingame_abstract::field::field_list_abstract* stage_act_dungeon_abstract::field() const {
  return field_scene_ ? field_scene_->field() : nullptr;
}
obj::effect::ui::skill_bg_effect::skill_bg_effect* stage_act_dungeon_abstract::skill_bg_effect() const {
  return deco_btm_scene_ ? deco_btm_scene_->skill_bg_effect() : nullptr;
}

bool stage_act_dungeon_abstract::reset() {
  if (!bg_scene_ || !stage_dungeon_abstract::reset()) return false;
  reset_bg_deco_scene();
  ui_scene_->reset();
  if (deco_scene_) deco_scene_->reset();
  deco_btm_scene_->reset();
  return true;
}

void stage_act_dungeon_abstract::dispose() {
  remove_event();
  bg_scene_ = platform::dispose(bg_scene_);
  dispose_bg_deco_scene();
  bg_effect_scene_ = platform::dispose(bg_effect_scene_);
  field_scene_ = platform::dispose(field_scene_);
  deco_btm_scene_ = platform::dispose(deco_btm_scene_);
  deco_scene_ = platform::dispose(deco_scene_);
  // The base disposes the UI layer it was handed.
  ui_scene_.reset();
  // The base gives the dungeon atlas back.
  stage_dungeon_abstract::dispose();
}

}  // namespace vesk::stages::ingame_abstract::act_dungeon
