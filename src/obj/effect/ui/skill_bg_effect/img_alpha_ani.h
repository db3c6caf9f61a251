#pragma once
// The colour wash of the skill background: one white picture the width of the screen
// and 1.2 times its height, recoloured per request, faded in, held, faded out and
// hidden (real-time tweens, durations already divided by the game speed). A new
// request restarts it from transparent.
#include <cstdint>
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
}

namespace vesk::obj::effect::ui::skill_bg_effect {

class img_alpha_ani : public platform::display_object_container {
 public:
  static std::shared_ptr<img_alpha_ani> create();
  // False without the picture.
  bool show(uint32_t in_color, double in_appear, double in_idle, double in_disappear);
  bool hide();
  void dispose() override;
  const std::shared_ptr<platform::image>& img() const { return img_; }

 protected:
  img_alpha_ani();

 private:
  void init();
  void fade_out();

  std::shared_ptr<platform::image> img_;
  double idle_ = 0;
  double disappear_ = 0;
};

}  // namespace vesk::obj::effect::ui::skill_bg_effect
