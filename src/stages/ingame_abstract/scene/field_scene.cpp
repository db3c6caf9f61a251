/*
 * Creates the field list on the layer's first entry into the display tree, keeps touches off it
 * and releases it before the base container.
 */
#include "stages/ingame_abstract/scene/field_scene.h"

#include "stages/ingame_abstract/field/field_list_abstract.h"

namespace vesk::stages::ingame_abstract::scene {

field_scene::~field_scene() = default;

void field_scene::build() {
  field_ = ingame_abstract::field::field_list_abstract::create();
  field_->set_touchable(false);
  add_child(field_);
}

void field_scene::dispose() {
  field_ = platform::dispose(field_);
  layer_abstract::dispose();
}

}  // namespace vesk::stages::ingame_abstract::scene
