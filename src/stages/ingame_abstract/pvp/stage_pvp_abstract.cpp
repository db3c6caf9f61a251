#include "stages/ingame_abstract/pvp/stage_pvp_abstract.h"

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

stage_pvp_abstract::~stage_pvp_abstract() = default;

pvp::brain* stage_pvp_abstract::brain() const { return brain_as<pvp::brain>(); }

pvp::game_data* stage_pvp_abstract::game_data() const { return game_data_as<pvp::game_data>(); }

bool stage_pvp_abstract::init_brain() { return make_brain<pvp::brain>(this); }

bool stage_pvp_abstract::init_controller() { return make_controller<pvp::controller>(this); }

bool stage_pvp_abstract::init_contents() {
  namespace ds = ingame_abstract::scene;
  namespace se = ingame_abstract::scene::scene_enum;
  if (!stage_dungeon_abstract::init_contents()) return false;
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

bool stage_pvp_abstract::reset_after_show() {
  if (!controller()) return false;
  refresh_enemy_buffs();
  return stage_dungeon_abstract::reset_after_show();
}

ingame_abstract::bg::bg_list_abstract* stage_pvp_abstract::bg() const { return bg_scene_ ? bg_scene_->bg() : nullptr; }
ingame_abstract::field::field_list_abstract* stage_pvp_abstract::field() const {
  return field_scene_ ? field_scene_->field() : nullptr;
}
obj::effect::ui::skill_bg_effect::skill_bg_effect* stage_pvp_abstract::skill_bg_effect() const {
  return deco_btm_scene_ ? deco_btm_scene_->skill_bg_effect() : nullptr;
}

bool stage_pvp_abstract::reset() {
  if (!bg_scene_ || !stage_dungeon_abstract::reset()) return false;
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
  stage_dungeon_abstract::dispose();
}

}  // namespace vesk::stages::ingame_abstract::pvp
