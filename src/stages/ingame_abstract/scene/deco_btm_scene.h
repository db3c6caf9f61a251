#pragma once
// Scene layer 6 of every dungeon: the skill background (colour wash and skeletal
// overlays of skills) between the ground and the units. Owned by its stage.
#include <memory>

#include "stages/ingame_abstract/scene/layer_abstract.h"

namespace vesk::obj::effect::ui::skill_bg_effect {
class skill_bg_effect;
}

namespace vesk::stages::ingame_abstract::scene {

class deco_btm_scene : public layer_abstract {
 public:
  static std::shared_ptr<deco_btm_scene> create() { return platform::make_node<deco_btm_scene>(); }
  ~deco_btm_scene() override;
  obj::effect::ui::skill_bg_effect::skill_bg_effect* skill_bg_effect() const { return skill_bg_effect_.get(); }
  // Nothing to reset: true once built.
  bool reset() { return is_built(); }
  void dispose() override;

 protected:
  deco_btm_scene() = default;
  void build() override;

 private:
  std::shared_ptr<obj::effect::ui::skill_bg_effect::skill_bg_effect> skill_bg_effect_;
};

}  // namespace vesk::stages::ingame_abstract::scene
