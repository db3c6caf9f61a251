#pragma once
// One owned buff animal in the HUD's animal row: its profile picture (53 x 53,
// tappable), which opens the animal's buff choice. Owned by the row.
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
}
namespace vesk::ui::common::pic {
class pic;
}

namespace vesk::contents::animal::ui {

class animal_buff_icon : public platform::display_object_container {
 public:
  static constexpr double SIZE = 53;

  static std::shared_ptr<animal_buff_icon> create(int in_index);

  int index() const { return index_; }
  void touch();
  const std::shared_ptr<vesk::ui::common::pic::pic>& pic() const { return pic_; }
  const std::shared_ptr<platform::image>& img_touch() const { return img_touch_; }

  void dispose() override;

 protected:
  animal_buff_icon() = default;

 private:
  void init();
  int index_ = -1;
  std::shared_ptr<vesk::ui::common::pic::pic> pic_;
  // Over the picture: the icon takes touches also while its picture is missing.
  std::shared_ptr<platform::image> img_touch_;
  platform::listener_handle touch_listener_;
};

}  // namespace vesk::contents::animal::ui
