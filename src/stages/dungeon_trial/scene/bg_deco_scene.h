#pragma once
// Scene layer 1 of the trial (not touchable): the trial decoration list (the planet and
// the onlooker) and above it an empty container that receives the back weather.
#include <memory>

#include "stages/ingame_abstract/scene/layer_abstract.h"

namespace vesk::stages::dungeon_trial::bg_deco {
class bg_deco_list;
}

namespace vesk::stages::dungeon_trial::scene {

class bg_deco_scene : public ingame_abstract::scene::layer_abstract {
 public:
  static std::shared_ptr<bg_deco_scene> create() { return platform::make_node<bg_deco_scene>(); }
  ~bg_deco_scene() override;
  // Resets the decoration list, then offers the weather container to the stage's back
  // weather; false before the build.
  bool reset();
  bg_deco::bg_deco_list* bg_deco() const { return bg_deco_.get(); }
  const std::shared_ptr<platform::display_object_container>& bg_particle_scene() const { return bg_particle_scene_; }
  void dispose() override;

 protected:
  bg_deco_scene() = default;
  void build() override;

 private:
  std::shared_ptr<bg_deco::bg_deco_list> bg_deco_;
  std::shared_ptr<platform::display_object_container> bg_particle_scene_;
};

}  // namespace vesk::stages::dungeon_trial::scene
