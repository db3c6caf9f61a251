#pragma once
// Scene layer 1 of the expedition stage: the decoration list, the light over the whole
// field (and on stage 30 the gold room's sparkle), and the layer of the weather
// particles. The whole layer refuses touches. Owned by its stage.
#include <memory>

#include "stages/ingame_abstract/scene/layer_abstract.h"

namespace vesk::stages::ingame_abstract::bg_deco {
class bg_deco_list_abstract;
}
namespace vesk::stages::ingame_abstract::util {
class util_screen_light;
}

namespace vesk::stages::dungeon_expedition::scene {

class bg_deco_scene : public ingame_abstract::scene::layer_abstract {
 public:
  static constexpr double LIGHT_HEIGHT = 500;
  static std::shared_ptr<bg_deco_scene> create() { return platform::make_node<bg_deco_scene>(); }
  ~bg_deco_scene() override;

  ingame_abstract::bg_deco::bg_deco_list_abstract* bg_deco() const { return bg_deco_.get(); }
  // False before the build; else the decoration list reset and the weather asked for.
  bool reset();
  const std::shared_ptr<platform::display_object_container>& particle() const { return particle_; }
  bool has_light() const;
  bool has_sparkle() const;
  void dispose() override;

 protected:
  bg_deco_scene();
  void build() override;

 private:
  std::shared_ptr<ingame_abstract::bg_deco::bg_deco_list_abstract> bg_deco_;
  std::shared_ptr<platform::display_object_container> particle_;
  std::unique_ptr<ingame_abstract::util::util_screen_light> light_;
  std::unique_ptr<ingame_abstract::util::util_screen_light> sparkle_;
};

}  // namespace vesk::stages::dungeon_expedition::scene
