#pragma once
// Scene layer 1 of the expedition stage: the decoration list, the light over the whole
// field (and on stage 30 the gold room's sparkle), and the layer of the weather
// particles. The whole layer refuses touches. Owned by its stage.
#include <memory>

#include "stages/ingame_abstract/scene/bg_deco_scene_abstract.h"

namespace vesk::stages::ingame_abstract::util {
class util_screen_light;
}

namespace vesk::stages::dungeon_expedition::scene {

class bg_deco_scene : public ingame_abstract::scene::bg_deco_scene_abstract {
 public:
  static constexpr double LIGHT_HEIGHT = 500;
  static std::shared_ptr<bg_deco_scene> create() { return platform::make_node<bg_deco_scene>(); }
  ~bg_deco_scene() override;

  bool has_light() const;
  bool has_sparkle() const;
  void dispose() override;

 protected:
  bg_deco_scene();
  std::shared_ptr<ingame_abstract::bg_deco::bg_deco_list_abstract> make_bg_deco() override;
  // The light, and the sparkle in the gold room.
  void build_over_deco() override;

 private:
  std::unique_ptr<ingame_abstract::util::util_screen_light> light_;
  std::unique_ptr<ingame_abstract::util::util_screen_light> sparkle_;
};

}  // namespace vesk::stages::dungeon_expedition::scene
