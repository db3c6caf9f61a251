#pragma once
// Scene layer 0 of the tower: the four stacked floor backgrounds. Owned by its stage.
#include <memory>

#include "stages/ingame_abstract/scene/layer_abstract.h"

namespace vesk::stages::dungeon_infinity_tower::bg {
class bg_list;
}

namespace vesk::stages::dungeon_infinity_tower::scene {

class bg_scene : public ingame_abstract::scene::layer_abstract {
 public:
  static std::shared_ptr<bg_scene> create() { return platform::make_node<bg_scene>(); }
  ~bg_scene() override;
  dungeon_infinity_tower::bg::bg_list* bg() const { return bg_.get(); }
  void dispose() override;

 protected:
  bg_scene() = default;
  void build() override;

 private:
  std::shared_ptr<dungeon_infinity_tower::bg::bg_list> bg_;
};

}  // namespace vesk::stages::dungeon_infinity_tower::scene
