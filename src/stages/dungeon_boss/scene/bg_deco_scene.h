#pragma once
// Scene layer 1 of the boss dungeon: the main dungeon's decoration list, the back
// weather container (full opacity) and, above both, the light picture of the boss
// dungeon's atlas at x 300. The whole layer refuses touches. Owned by its stage.
#include <memory>

#include "stages/ingame_abstract/scene/bg_deco_scene_abstract.h"

namespace vesk::platform {
class texture;
class image;
}  // namespace vesk::platform

namespace vesk::stages::dungeon_boss::scene {

class bg_deco_scene : public ingame_abstract::scene::bg_deco_scene_abstract {
 public:
  static constexpr float LIGHT_X = 300;

  static std::shared_ptr<bg_deco_scene> create() { return platform::make_node<bg_deco_scene>(); }
  ~bg_deco_scene() override;

  // False for no texture or a second light; else the picture on top at (300, 0).
  bool init_light(const std::shared_ptr<platform::texture>& in_texture);
  const std::shared_ptr<platform::image>& light() const { return light_; }
  void dispose() override;

 protected:
  bg_deco_scene();

 private:
  std::shared_ptr<platform::image> light_;
};

}  // namespace vesk::stages::dungeon_boss::scene
