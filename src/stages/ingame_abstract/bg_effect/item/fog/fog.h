#pragma once
// One fog picture of the fog bank: the atlas picture "fog" at scale 2, drifting to the
// left at its own speed and coming back from off the right edge once it has left.
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
class texture_atlas;
}  // namespace vesk::platform

namespace vesk::stages::ingame_abstract::bg_effect::item::fog {

class fog : public platform::display_object_container {
 public:
  static constexpr float SCALE = 2;

  static std::shared_ptr<fog> create(const std::shared_ptr<platform::texture_atlas>& in_atlas, double in_vel) {
    return platform::make_node<fog>(in_atlas, in_vel);
  }
  ~fog() override;

  // Off the right edge, up to one more screen width away.
  bool reset();
  bool update(double in_elapsed);
  void dispose() override;

  double vel() const { return vel_; }
  const std::shared_ptr<platform::image>& img() const { return img_; }

 protected:
  fog(const std::shared_ptr<platform::texture_atlas>& in_atlas, double in_vel);

 private:
  std::shared_ptr<platform::image> img_;
  double vel_ = 0;
};

}  // namespace vesk::stages::ingame_abstract::bg_effect::item::fog
