/*
 * Adds a single light picture to the shared decoration layer and lets it go with the layer.
 */
#include "stages/dungeon_boss/scene/bg_deco_scene.h"

#include "platform/display/image.h"
#include "platform/display/texture.h"

namespace vesk::stages::dungeon_boss::scene {

bg_deco_scene::bg_deco_scene() = default;
bg_deco_scene::~bg_deco_scene() = default;

bool bg_deco_scene::init_light(const std::shared_ptr<platform::texture>& in_texture) {
  // A second call keeps the first light, so two pictures never stack up.
  if (!in_texture || light_) return false;
  light_ = platform::image::create(in_texture);
  light_->set_x(LIGHT_X);
  light_->set_y(0);
  add_child(light_);
  return true;
}

void bg_deco_scene::dispose() {
  // Released before the base takes the rest of the layer apart.
  light_ = platform::dispose(light_);
  bg_deco_scene_abstract::dispose();
}

}  // namespace vesk::stages::dungeon_boss::scene
