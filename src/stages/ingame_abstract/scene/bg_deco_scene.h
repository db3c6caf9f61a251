#pragma once
// Scene layer 1 of the dungeons: the sky decoration list, the back weather container
// and, from stage 1001 of the main progression on, the devildom light on top of the
// decoration. The whole layer refuses touches. Owned by its stage.
#include <memory>

#include "stages/ingame_abstract/scene/bg_deco_scene_abstract.h"

namespace vesk::stages::ingame_abstract::util {
class util_screen_light;
}
namespace vesk::ui::gpu {
class particle_obj;
}

namespace vesk::stages::ingame_abstract::scene {

class bg_deco_scene : public bg_deco_scene_abstract {
 public:
  static constexpr int DEVILDOM_STAGE_MIN = 1001;
  static constexpr double LIGHT_HEIGHT = 500;

  static std::shared_ptr<bg_deco_scene> create() { return platform::make_node<bg_deco_scene>(); }
  ~bg_deco_scene() override;

  const std::shared_ptr<ui::gpu::particle_obj>& devildom_light() const;
  void dispose() override;

 protected:
  bg_deco_scene();
  // The devildom light by the current stage.
  void reset_over_deco() override;

 private:
  std::unique_ptr<ingame_abstract::util::util_screen_light> light_;
};

}  // namespace vesk::stages::ingame_abstract::scene
