/*
 * Stacks the decoration list and an empty particle container in one layer and passes reset and
 * dispose on to them.
 */
#include "stages/dungeon_trial/scene/bg_deco_scene.h"

#include "logic/game/game_etc_manager.h"
#include "stages/dungeon_trial/bg_deco/bg_deco_list.h"

namespace vesk::stages::dungeon_trial::scene {

bg_deco_scene::~bg_deco_scene() = default;

void bg_deco_scene::build() {
  set_touchable(false);
  bg_deco_ = bg_deco::bg_deco_list::create();
  add_child(bg_deco_);
  bg_particle_scene_ = platform::display_object_container::create();
  add_child(bg_particle_scene_);
}

bool bg_deco_scene::reset() {
  if (!bg_deco_) return false;
  bg_deco_->reset();
  // The result is the dispatcher's own, so false can also come from here, after the decoration
  // list has already been reset.
  return logic::game::game_etc_manager::getInstance().dispatch_bg_particle_reset(bg_particle_scene_, false);
}

void bg_deco_scene::dispose() {
  bg_deco_ = platform::dispose(bg_deco_);
  bg_particle_scene_ = platform::dispose(bg_particle_scene_);
  layer_abstract::dispose();
}

}  // namespace vesk::stages::dungeon_trial::scene
