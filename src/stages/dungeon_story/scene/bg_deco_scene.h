#pragma once
// Scene layer 1 of the dungeons: the sky decoration list, the back weather container
// and, from stage 1001 of the main progression on, the devildom light on top. The
// whole layer refuses touches. Owned by its stage.
#include <memory>

#include "platform/core/event_dispatcher.h"
#include "stages/dungeon_story/scene/layer_abstract.h"

namespace vesk::stages::ingame_abstract::bg_deco {
class bg_deco_list_abstract;
}
namespace vesk::ui::gpu {
class particle_obj;
}

namespace vesk::stages::dungeon_story::scene {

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
  const std::shared_ptr<ui::gpu::particle_obj>& devildom_light() const { return light_; }
  void dispose() override;

 protected:
  bg_deco_scene() = default;
  void build() override;

 private:
  void reset_light();
  void make_light();
  void on_light_loaded();

  std::shared_ptr<ingame_abstract::bg_deco::bg_deco_list_abstract> bg_deco_;
  std::shared_ptr<platform::display_object_container> particle_;
  std::shared_ptr<ui::gpu::particle_obj> light_;
  platform::listener_handle light_loaded_;
};

}  // namespace vesk::stages::dungeon_story::scene
