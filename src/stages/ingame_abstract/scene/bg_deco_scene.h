#pragma once
// Scene layer 1 of the dungeons: the sky decoration list, the back weather container
// and, from stage 1001 of the main progression on, the devildom light on top. The
// whole layer refuses touches. Owned by its stage.
#include <memory>

#include "stages/ingame_abstract/scene/layer_abstract.h"

namespace vesk::stages::ingame_abstract::bg_deco {
class bg_deco_list_abstract;
}
namespace vesk::stages::ingame_abstract::util {
class util_screen_light;
}
namespace vesk::ui::gpu {
class particle_obj;
}

namespace vesk::stages::ingame_abstract::scene {

class bg_deco_scene : public layer_abstract {
 public:
  static constexpr int DEVILDOM_STAGE_MIN = 1001;
  static constexpr double LIGHT_HEIGHT = 500;

  static std::shared_ptr<bg_deco_scene> create() { return platform::make_node<bg_deco_scene>(); }
  ~bg_deco_scene() override;
  ingame_abstract::bg_deco::bg_deco_list_abstract* bg_deco() const { return bg_deco_.get(); }
  // The sky reset: the decoration list, the devildom light by the current stage, then
  // the back weather request. False before the build.
  bool reset();
  const std::shared_ptr<platform::display_object_container>& particle() const { return particle_; }
  const std::shared_ptr<ui::gpu::particle_obj>& devildom_light() const;
  void dispose() override;

 protected:
  bg_deco_scene();
  void build() override;

 private:
  void reset_light();

  std::shared_ptr<ingame_abstract::bg_deco::bg_deco_list_abstract> bg_deco_;
  std::shared_ptr<platform::display_object_container> particle_;
  std::unique_ptr<ingame_abstract::util::util_screen_light> light_;
};

}  // namespace vesk::stages::ingame_abstract::scene
