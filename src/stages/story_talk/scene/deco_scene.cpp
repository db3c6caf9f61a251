/*
 * Holds one dimmed container that ignores touches; each reset() passes it to game_etc_manager with
 * the front flag set, asking for particles to fill it, and dispose() releases it before the base
 * class goes.
 */
#include "stages/story_talk/scene/deco_scene.h"

#include "logic/game/game_etc_manager.h"

namespace vesk::stages::story_talk::scene {

deco_scene::deco_scene() {
  set_touchable(false);
  particle_scene_ = platform::display_object_container::create();
  particle_scene_->set_alpha(PARTICLE_ALPHA);
  add_child(particle_scene_);
}

bool deco_scene::reset() {
  logic::game::game_etc_manager::getInstance().dispatch_bg_particle_reset(particle_scene_, true);
  return true;
}

void deco_scene::dispose() {
  if (particle_scene_) particle_scene_->dispose();
  particle_scene_.reset();
  display_object_container::dispose();
}

}  // namespace vesk::stages::story_talk::scene
