/*
 * Builds the layer from back to front: the decoration list, whatever a subclass adds in
 * build_over_deco(), then the weather container. A reset follows the same order and takes the
 * decoration list as its sign that the build has run, so a layer not yet in the display tree asks
 * for no weather.
 */
#include "stages/ingame_abstract/scene/bg_deco_scene_abstract.h"

#include "logic/game/game_etc_manager.h"
#include "stages/ingame_abstract/bg_deco/bg_deco_list.h"

namespace vesk::stages::ingame_abstract::scene {

bg_deco_scene_abstract::bg_deco_scene_abstract() = default;
bg_deco_scene_abstract::~bg_deco_scene_abstract() = default;

std::shared_ptr<ingame_abstract::bg_deco::bg_deco_list_abstract> bg_deco_scene_abstract::make_bg_deco() {
  return bg_deco::bg_deco_list::create();
}

void bg_deco_scene_abstract::build() {
  set_touchable(false);
  bg_deco_ = make_bg_deco();
  add_child(bg_deco_);
  build_over_deco();
  particle_ = platform::display_object_container::create();
  add_child(particle_);
}

bool bg_deco_scene_abstract::reset() {
  if (!bg_deco_) return false;
  bg_deco_->reset();
  reset_over_deco();
  (void)logic::game::game_etc_manager::getInstance().dispatch_bg_particle_reset(particle_, false);
  return true;
}

void bg_deco_scene_abstract::dispose() {
  bg_deco_ = platform::dispose(bg_deco_);
  particle_ = platform::dispose(particle_);
  layer_abstract::dispose();
}

}  // namespace vesk::stages::ingame_abstract::scene
