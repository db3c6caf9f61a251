#include "stages/ingame_abstract/dragon_room/stage_dragon_room_abstract.h"

#include <utility>

#include "logic/services/expedition_service.h"
#include "logic/services/registry.h"
#include "stages/ingame_abstract/bg/bg_list.h"
#include "stages/ingame_abstract/dragon_room/scene/bg_scene.h"
#include "stages/ingame_abstract/scene/deco_btm_scene.h"
#include "stages/ingame_abstract/scene/deco_scene.h"
#include "stages/ingame_abstract/scene/field_scene.h"
#include "stages/ingame_abstract/scene/scene_enum.h"
#include "stages/ingame_abstract/scene/ui_scene_abstract.h"

namespace vesk::stages::ingame_abstract::dragon_room {

stage_dragon_room_abstract::stage_dragon_room_abstract(std::string in_name, double in_sky_pos_y_min,
                                                       double in_ground_pos_y_min)
    : stage_ingame_abstract(std::move(in_name)),
      sky_pos_y_min_(in_sky_pos_y_min),
      ground_pos_y_min_(in_ground_pos_y_min) {}
stage_dragon_room_abstract::~stage_dragon_room_abstract() = default;

void stage_dragon_room_abstract::init() {
  stage_ingame_abstract::init();
  schedule_init_internal();
}

bool stage_dragon_room_abstract::init_contents() {
  namespace is = ingame_abstract::scene;
  if (!stage_ingame_abstract::init_contents()) return false;
  bg_scene_ = scene::bg_scene::create();
  add_to_scene(is::scene_enum::SCENE_BG, bg_scene_);
  init_own_layers();
  field_scene_ = is::field_scene::create();
  add_to_scene(is::scene_enum::SCENE_FIELD, field_scene_);
  ui_layer_ = make_ui_scene();
  set_ui_scene(ui_layer_);
  add_to_scene(is::scene_enum::SCENE_UI, ui_layer_);
  deco_btm_scene_ = is::deco_btm_scene::create();
  add_to_scene(is::scene_enum::SCENE_DECORATION_BTM, deco_btm_scene_);
  deco_scene_ = is::deco_scene::create();
  add_to_scene(is::scene_enum::SCENE_DECORATION, deco_scene_);
  check_complete_load();
  return true;
}

bool stage_dragon_room_abstract::check_complete_load() { return complete_load_once_loaded(); }

bool stage_dragon_room_abstract::reset_rect_pos() { return set_rect_pos(sky_pos_y_min_, ground_pos_y_min_); }

bool stage_dragon_room_abstract::reset_after_show() {
  if (!stage_ingame_abstract::reset_after_show()) return false;
  (void)logic::services::expeditions().stop_timer();
  return true;
}

bool stage_dragon_room_abstract::update_game(double in_elapsed, bool in_need_update_cooltime) {
  if (!controller()) return false;
  update_ui_scene(in_elapsed, in_need_update_cooltime);
  update_my_team(in_elapsed, in_need_update_cooltime);
  update_enemy_team(in_elapsed, in_need_update_cooltime);
  update_bullet(in_elapsed);
  update_bg(in_elapsed);
  return true;
}

bool stage_dragon_room_abstract::update_ui_scene(double in_elapsed, bool in_need_update_cooltime) {
  return ui_layer_ && ui_layer_->update(in_elapsed, in_need_update_cooltime);
}

bool stage_dragon_room_abstract::reset() {
  if (!bg_scene_ || !ui_layer_ || !stage_ingame_abstract::reset()) return false;
  bg_scene_->reset();
  reset_own_layers();
  ui_layer_->reset();
  deco_scene_->reset();
  deco_btm_scene_->reset();
  return true;
}

void stage_dragon_room_abstract::dispose() {
  remove_event();
  bg_scene_ = platform::dispose(bg_scene_);
  dispose_own_layers();
  field_scene_ = platform::dispose(field_scene_);
  deco_btm_scene_ = platform::dispose(deco_btm_scene_);
  deco_scene_ = platform::dispose(deco_scene_);
  // The base disposes the HUD layer it was handed.
  ui_layer_.reset();
  stage_ingame_abstract::dispose();
}

ingame_abstract::bg::bg_list_abstract* stage_dragon_room_abstract::bg() const {
  return bg_scene_ ? bg_scene_->bg() : nullptr;
}
ingame_abstract::field::field_list_abstract* stage_dragon_room_abstract::field() const {
  return field_scene_ ? field_scene_->field() : nullptr;
}
obj::effect::ui::skill_bg_effect::skill_bg_effect* stage_dragon_room_abstract::skill_bg_effect() const {
  return deco_btm_scene_ ? deco_btm_scene_->skill_bg_effect() : nullptr;
}

}  // namespace vesk::stages::ingame_abstract::dragon_room
