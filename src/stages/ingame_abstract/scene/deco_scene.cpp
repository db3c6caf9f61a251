/*
 * Creates the translucent weather container at build and asks game_etc_manager for its weather on
 * each reset. The true flag marks the front request; bg_deco_scene_abstract passes false for the
 * back one.
 */
#include "stages/ingame_abstract/scene/deco_scene.h"

#include "logic/game/game_etc_manager.h"

namespace vesk::stages::ingame_abstract::scene {

deco_scene::~deco_scene() = default;

void deco_scene::build() {
  set_touchable(false);
  particle_ = platform::display_object_container::create();
  particle_->set_alpha(PARTICLE_ALPHA);
  add_child(particle_);
}

bool deco_scene::reset() {
  if (!particle_) return false;
  (void)logic::game::game_etc_manager::getInstance().dispatch_bg_particle_reset(particle_, true);
  return true;
}

void deco_scene::dispose() {
  particle_ = platform::dispose(particle_);
  layer_abstract::dispose();
}

}  // namespace vesk::stages::ingame_abstract::scene
