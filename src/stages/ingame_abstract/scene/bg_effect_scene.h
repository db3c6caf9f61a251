#pragma once
// Scene layer 9 of the dungeons: the bg effect list. Owned by its stage.
#include <memory>

#include "stages/ingame_abstract/scene/layer_abstract.h"

namespace vesk::stages::ingame_abstract::bg_effect {
class bg_effect_list_abstract;
}

namespace vesk::stages::ingame_abstract::scene {

class bg_effect_scene : public layer_abstract {
 public:
  static std::shared_ptr<bg_effect_scene> create() { return platform::make_node<bg_effect_scene>(); }
  ~bg_effect_scene() override;
  ingame_abstract::bg_effect::bg_effect_list_abstract* bg_effect() const { return bg_effect_.get(); }
  void dispose() override;

 protected:
  bg_effect_scene() = default;
  void build() override;

 private:
  std::shared_ptr<ingame_abstract::bg_effect::bg_effect_list_abstract> bg_effect_;
};

}  // namespace vesk::stages::ingame_abstract::scene
