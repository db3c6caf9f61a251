/*
 * Holds the effect list, made on the layer's first entry into the display tree; it takes no
 * touches and is released before the base container's own dispose.
 */
#include "stages/ingame_abstract/scene/bg_effect_scene.h"

#include "stages/ingame_abstract/bg_effect/bg_effect_list_abstract.h"

namespace vesk::stages::ingame_abstract::scene {

bg_effect_scene::~bg_effect_scene() = default;

void bg_effect_scene::build() {
  bg_effect_ = ingame_abstract::bg_effect::bg_effect_list_abstract::create();
  bg_effect_->set_touchable(false);
  add_child(bg_effect_);
}

void bg_effect_scene::dispose() {
  bg_effect_ = platform::dispose(bg_effect_);
  layer_abstract::dispose();
}

}  // namespace vesk::stages::ingame_abstract::scene
