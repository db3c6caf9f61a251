#pragma once
// Scene layer 5 of the tower: the holder of the floor field list, whose strips live on
// this layer and on the high layer in front of the characters. Owned by its stage.
#include <memory>

#include "stages/ingame_abstract/scene/layer_abstract.h"

namespace vesk::stages::dungeon_infinity_tower::field {
class field_list;
}

namespace vesk::stages::dungeon_infinity_tower::scene {

class field_scene : public ingame_abstract::scene::layer_abstract {
 public:
  using layer_ptr = std::shared_ptr<platform::display_object_container>;

  static std::shared_ptr<field_scene> create() { return platform::make_node<field_scene>(); }
  ~field_scene() override;
  // Makes the field list bound to the two layers; later calls do nothing.
  void init_field(const layer_ptr& in_high_layer, const layer_ptr& in_normal_layer);
  dungeon_infinity_tower::field::field_list* field() const { return field_.get(); }
  void dispose() override;

 protected:
  field_scene() = default;
  void build() override {}

 private:
  std::shared_ptr<dungeon_infinity_tower::field::field_list> field_;
};

}  // namespace vesk::stages::dungeon_infinity_tower::scene
