#pragma once
// Scene layer 0 of the dungeons: the background list. Owned by its stage.
#include <memory>

#include "stages/ingame_abstract/scene/layer_abstract.h"

namespace vesk::stages::ingame_abstract::bg {
class bg_list_abstract;
}

namespace vesk::stages::ingame_abstract::scene {

class bg_scene : public layer_abstract {
 public:
  static std::shared_ptr<bg_scene> create() { return platform::make_node<bg_scene>(); }
  ~bg_scene() override;
  ingame_abstract::bg::bg_list_abstract* bg() const { return bg_.get(); }
  void dispose() override;

 protected:
  bg_scene() = default;
  void build() override;

 private:
  std::shared_ptr<ingame_abstract::bg::bg_list_abstract> bg_;
};

}  // namespace vesk::stages::ingame_abstract::scene
