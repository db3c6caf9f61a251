/*
 * Creates the background list as a child when the layer is built, and releases it before the base
 * layer is disposed.
 */
#include "stages/dungeon_infinity_tower/scene/bg_scene.h"

#include "stages/dungeon_infinity_tower/bg/bg_list.h"

namespace vesk::stages::dungeon_infinity_tower::scene {

bg_scene::~bg_scene() = default;

void bg_scene::build() {
  bg_ = dungeon_infinity_tower::bg::bg_list::create();
  add_child(bg_);
}

void bg_scene::dispose() {
  bg_ = platform::dispose(bg_);
  layer_abstract::dispose();
}

}  // namespace vesk::stages::dungeon_infinity_tower::scene
