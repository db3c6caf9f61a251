/*
 * Holds the floor field list, which init_field makes instead of build because it needs two layers
 * handed in by the caller.
 */
#include "stages/dungeon_infinity_tower/scene/field_scene.h"

#include "stages/dungeon_infinity_tower/field/field_list.h"

namespace vesk::stages::dungeon_infinity_tower::scene {

field_scene::~field_scene() = default;

void field_scene::init_field(const layer_ptr& in_high_layer, const layer_ptr& in_normal_layer) {
  // Without this check a second call would add another list beside the first.
  if (field_) return;
  field_ = dungeon_infinity_tower::field::field_list::create(in_high_layer, in_normal_layer);
  field_->set_touchable(false);
  add_child(field_);
}

void field_scene::dispose() {
  field_ = platform::dispose(field_);
  layer_abstract::dispose();
}

}  // namespace vesk::stages::dungeon_infinity_tower::scene
