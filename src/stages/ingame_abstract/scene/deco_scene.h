#pragma once
// Scene layer 10 of the dungeons: the front weather container (alpha 0.7) drawn over
// the characters. It only ever receives rain: smoke and fog stay behind the units.
#include <memory>

#include "stages/ingame_abstract/scene/layer_abstract.h"

namespace vesk::stages::ingame_abstract::scene {

class deco_scene : public layer_abstract {
 public:
  static constexpr float PARTICLE_ALPHA = 0.7F;

  static std::shared_ptr<deco_scene> create() { return platform::make_node<deco_scene>(); }
  ~deco_scene() override;
  // Asks for the front weather of the current stage; true (false before the build).
  bool reset();
  const std::shared_ptr<platform::display_object_container>& particle() const { return particle_; }
  void dispose() override;

 protected:
  deco_scene() = default;
  void build() override;

 private:
  std::shared_ptr<platform::display_object_container> particle_;
};

}  // namespace vesk::stages::ingame_abstract::scene
