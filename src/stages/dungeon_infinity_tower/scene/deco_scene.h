#pragma once
// Scene layer 10 of the tower: the fixed light at the right edge and an (empty)
// particle holder. Untouchable; owned by its stage.
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
class texture;
}  // namespace vesk::platform

namespace vesk::stages::dungeon_infinity_tower::scene {

class deco_scene : public platform::display_object_container {
 public:
  static constexpr float LIGHT_Y = 70;
  static constexpr float PARTICLE_ALPHA = 0.7F;

  static std::shared_ptr<deco_scene> create();
  ~deco_scene() override;
  // False for a missing texture or when the light exists.
  bool init_light(const std::shared_ptr<platform::texture>& in_texture);
  bool reset();
  void dispose() override;

  const std::shared_ptr<platform::image>& deco_light() const { return deco_light_; }
  const std::shared_ptr<platform::display_object_container>& particle() const { return particle_; }

 protected:
  deco_scene() = default;

 private:
  std::shared_ptr<platform::image> deco_light_;
  std::shared_ptr<platform::display_object_container> particle_;
};

}  // namespace vesk::stages::dungeon_infinity_tower::scene
