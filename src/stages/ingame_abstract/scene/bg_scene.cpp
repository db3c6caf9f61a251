/*
 * Creates the background list when the layer first enters the display tree, bars it from touches
 * and releases it ahead of the base.
 */
#include "stages/ingame_abstract/scene/bg_scene.h"

#include "stages/ingame_abstract/bg/bg_list_abstract.h"

namespace vesk::stages::ingame_abstract::scene {

bg_scene::~bg_scene() = default;

void bg_scene::build() {
  bg_ = ingame_abstract::bg::bg_list_abstract::create();
  bg_->set_touchable(false);
  add_child(bg_);
}

void bg_scene::dispose() {
  bg_ = platform::dispose(bg_);
  layer_abstract::dispose();
}

}  // namespace vesk::stages::ingame_abstract::scene
