#pragma once
// One active doll in the HUD's doll row: its small picture (53 x 53, tappable) and the
// remaining time in its largest unit. A tap opens the doll's detail, or for the knight
// while a period runs its ability choice. Owned by the row.
#include <cstdint>
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
class text_field;
}  // namespace vesk::platform
namespace vesk::ui::common::pic {
class pic;
}

namespace vesk::contents::buff_doll::ui {

class buff_doll_icon : public platform::display_object_container {
 public:
  static constexpr double SIZE = 53;

  static std::shared_ptr<buff_doll_icon> create(int32_t in_type);

  int32_t type() const { return type_; }
  int32_t remain_time() const { return remain_time_; }
  // Below 1 hides the icon; else the label shows the time.
  void set_remain_time(int32_t in_sec);
  void touch();

  const std::shared_ptr<vesk::ui::common::pic::pic>& pic() const { return pic_; }
  const std::shared_ptr<platform::image>& img_touch() const { return img_touch_; }
  const std::shared_ptr<platform::text_field>& txt_time() const { return txt_time_; }

  void dispose() override;

 protected:
  buff_doll_icon() = default;

 private:
  void init();
  int32_t type_ = -1;
  int32_t remain_time_ = 0;
  std::shared_ptr<vesk::ui::common::pic::pic> pic_;
  std::shared_ptr<platform::text_field> txt_time_;
  // Over the picture: the icon takes touches also while its picture is missing.
  std::shared_ptr<platform::image> img_touch_;
  platform::listener_handle touch_listener_;
};

}  // namespace vesk::contents::buff_doll::ui
