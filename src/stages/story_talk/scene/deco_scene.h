#pragma once
// The front decoration layer of the story talk stage: one container of front weather
// particles drawn at alpha 0.7. Takes no touches; owned by the stage.
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::stages::story_talk::scene {

class deco_scene : public platform::display_object_container {
 public:
  static constexpr float PARTICLE_ALPHA = 0.7f;

  static std::shared_ptr<deco_scene> create() { return platform::make_node<deco_scene>(); }

  // Asks for the front weather particles in its container.
  bool reset();
  const std::shared_ptr<platform::display_object_container>& particle_scene() const { return particle_scene_; }
  void dispose() override;

 protected:
  deco_scene();

 private:
  std::shared_ptr<platform::display_object_container> particle_scene_;
};

}  // namespace vesk::stages::story_talk::scene
