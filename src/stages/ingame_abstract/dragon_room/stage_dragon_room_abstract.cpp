#include "stages/ingame_abstract/dragon_room/stage_dragon_room_abstract.h"

#include <utility>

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
    : stage_dungeon_abstract(
          std::move(in_name),
          {.sky_pos_y_min = in_sky_pos_y_min, .ground_pos_y_min = in_ground_pos_y_min, .scrolls_bg = false}) {}
stage_dragon_room_abstract::~stage_dragon_room_abstract() = default;

bool stage_dragon_room_abstract::init_contents() {
  namespace is = ingame_abstract::scene;
  if (!stage_dungeon_abstract::init_contents()) return false;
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

bool stage_dragon_room_abstract::reset() {
  if (!bg_scene_ || !ui_layer_ || !stage_dungeon_abstract::reset()) return false;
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
  stage_dungeon_abstract::dispose();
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
