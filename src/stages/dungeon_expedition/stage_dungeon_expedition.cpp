#include "stages/dungeon_expedition/stage_dungeon_expedition.h"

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

stage_dungeon_expedition::stage_dungeon_expedition()
    : stage_dungeon_abstract(
          "stage_dungeon_expedition",
          {.sky_pos_y_min = 280, .ground_pos_y_min = 450, .scrolls_bg = false, .clock = expedition_clock::start}) {}

dungeon_expedition::brain* stage_dungeon_expedition::brain() const { return brain_as<dungeon_expedition::brain>(); }

dungeon_expedition::game_data* stage_dungeon_expedition::game_data() const {
  return game_data_as<dungeon_expedition::game_data>();
}

bool stage_dungeon_expedition::init_brain() { return make_brain<dungeon_expedition::brain>(this); }

bool stage_dungeon_expedition::init_controller() { return make_controller<dungeon_expedition::controller>(this); }

bool stage_dungeon_expedition::init_contents() {
  namespace ds = ingame_abstract::scene;
  namespace se = ingame_abstract::scene::scene_enum;
  if (!stage_dungeon_abstract::init_contents()) return false;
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

ingame_abstract::bg::bg_list_abstract* stage_dungeon_expedition::bg() const {
  return bg_scene_ ? bg_scene_->bg() : nullptr;
}
ingame_abstract::bg_deco::bg_deco_list_abstract* stage_dungeon_expedition::bg_deco() const {
  return bg_deco_scene_ ? bg_deco_scene_->bg_deco() : nullptr;
}
obj::effect::ui::skill_bg_effect::skill_bg_effect* stage_dungeon_expedition::skill_bg_effect() const {
  return deco_btm_scene_ ? deco_btm_scene_->skill_bg_effect() : nullptr;
}

bool stage_dungeon_expedition::reset() {
  if (!bg_scene_ || !stage_dungeon_abstract::reset()) return false;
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
  stage_dungeon_abstract::dispose();
}

}  // namespace vesk::stages::dungeon_expedition
