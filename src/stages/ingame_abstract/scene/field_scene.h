#pragma once
// Scene layer 5 of the dungeons: the field list. Owned by its stage.
#include <memory>

#include "stages/ingame_abstract/scene/layer_abstract.h"

namespace vesk::stages::ingame_abstract::field {
class field_list_abstract;
}

namespace vesk::stages::ingame_abstract::scene {

class field_scene : public layer_abstract {
 public:
  static std::shared_ptr<field_scene> create() { return platform::make_node<field_scene>(); }
  ~field_scene() override;
  ingame_abstract::field::field_list_abstract* field() const { return field_.get(); }
  void dispose() override;

 protected:
  field_scene() = default;
  void build() override;

 private:
  std::shared_ptr<ingame_abstract::field::field_list_abstract> field_;
};

}  // namespace vesk::stages::ingame_abstract::scene
