/*
 * Builds the decoration layer in two steps: create makes the untouchable layer with its
 * translucent particle holder, and init_light adds the light once a texture is at hand.
 */
#include "stages/dungeon_infinity_tower/scene/deco_scene.h"

#include "logic/enums.h"
#include "platform/display/image.h"
#include "platform/display/texture.h"

namespace vesk::stages::dungeon_infinity_tower::scene {

std::shared_ptr<deco_scene> deco_scene::create() {
  auto scene = platform::make_node<deco_scene>();
  scene->set_touchable(false);
  scene->particle_ = platform::make_node<platform::display_object_container>();
  scene->particle_->set_alpha(PARTICLE_ALPHA);
  scene->add_child(scene->particle_);
  return scene;
}

deco_scene::~deco_scene() = default;

bool deco_scene::init_light(const std::shared_ptr<platform::texture>& in_texture) {
  if (!in_texture || deco_light_) return false;
  deco_light_ = platform::image::create(in_texture);
  // Lines the image's right edge up with the screen's: an image 200 wide starts 200 short of the
  // screen width.
  deco_light_->set_x(static_cast<float>(logic::enums::WIDTH - deco_light_->width()));
  deco_light_->set_y(LIGHT_Y);
  add_child(deco_light_);
  return true;
}

// The tower has no weather kind: nothing comes into the particle holder.
bool deco_scene::reset() { return true; }

void deco_scene::dispose() {
  // A repeated call stops here, before the members and the base are disposed again.
  if (is_disposed()) return;
  deco_light_ = platform::dispose(deco_light_);
  particle_ = platform::dispose(particle_);
  platform::display_object_container::dispose();
}

}  // namespace vesk::stages::dungeon_infinity_tower::scene
