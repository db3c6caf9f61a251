/*
 * Creates one sprite per layer id in ascending order, so the index in scene_vec_ is both the id
 * and the drawing order. Adding and removing by id go through get_scene(), whose null answer turns
 * a bad id into false.
 */
#include "stages/ingame_abstract/scene/scene.h"

#include "stages/ingame_abstract/scene/scene_enum.h"

namespace vesk::stages::ingame_abstract::scene {

std::shared_ptr<scene> scene::create() { return platform::make_node<scene>(); }

scene::scene() {
  scene_vec_.reserve(scene_enum::SCENE_MAX);
  for (unsigned i = scene_enum::SCENE_START; i < scene_enum::SCENE_MAX; ++i) {
    auto layer = platform::sprite::create();
    scene_vec_.push_back(layer);
    platform::display_object_container::add_child(layer);
  }
}

scene::~scene() = default;

bool scene::add_child(unsigned in_layer, const std::shared_ptr<platform::display_object>& in_item) {
  auto layer = get_scene(in_layer);
  if (!layer || !in_item) return false;
  layer->add_child(in_item);
  return true;
}

bool scene::remove_child(unsigned in_layer, platform::display_object* in_item) {
  auto layer = get_scene(in_layer);
  if (!layer) return false;
  // A null item is skipped but still answers true; false is kept for a bad layer.
  if (in_item) layer->remove_child(in_item);
  return true;
}

scene::container_ptr scene::get_scene(unsigned in_layer) const {
  // The size check also covers the time after dispose(), when the vector is empty and each id
  // gives null.
  if (in_layer >= scene_enum::SCENE_MAX || in_layer >= scene_vec_.size()) return nullptr;
  return scene_vec_[in_layer];
}

void scene::show() { set_visible(true); }
void scene::hide() { set_visible(false); }

void scene::dispose() {
  for (auto& layer : scene_vec_) {
    if (!layer) continue;
    layer->remove_event_listeners();
    layer->remove_from_parent(false);
    layer->dispose();
  }
  scene_vec_.clear();
  platform::display_object_container::dispose();
}

}  // namespace vesk::stages::ingame_abstract::scene
