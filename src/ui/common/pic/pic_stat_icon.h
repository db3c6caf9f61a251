#pragma once
// The icon of a stat from the "common" atlas, centred on a point (the stat rows of the
// pet card, the monster card and the reinforcement screen).
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
}

namespace vesk::ui::common::pic {

class pic_stat_icon : public platform::display_object_container {
 public:
  static constexpr int INDEX_DPS = 9998;
  static constexpr int INDEX_NORMAL_ATTACK_TYPE = 9997;

  static std::shared_ptr<pic_stat_icon> create(double in_center_x, double in_center_y);

  // False for a negative index, one without an icon, or a missing atlas or region.
  bool set_icon(int in_stat_index);
  void set_pos(double in_center_x, double in_center_y);
  void show() { set_visible(true); }
  void hide() { set_visible(false); }
  const std::shared_ptr<platform::image>& img() const { return img_; }
  void dispose() override;

 protected:
  pic_stat_icon(double in_center_x, double in_center_y);

 private:
  void place();

  std::shared_ptr<platform::image> img_;
  double center_x_;
  double center_y_;
};

}  // namespace vesk::ui::common::pic
