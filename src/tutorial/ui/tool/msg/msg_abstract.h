#pragma once
// A message box of the overlay: bottom to top the box picture "msg_bg", the speaker's
// name plate, the speaker's picture (152 x 140), the text (26 px, white, markup on) and
// the tip mark "tip". The left box has the picture at its left end and the text right
// of it; the right box mirrors that. Showing and hiding are immediate. The overlay owns
// both boxes for one tutorial run.
#include <memory>
#include <string>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
class text_field;
class texture_atlas;
}  // namespace vesk::platform
namespace vesk::ui::common::pic {
class pic;
}

namespace vesk::tutorial::ui::tool::msg {

class msg_name_abstract;

class msg_abstract : public platform::display_object_container {
 public:
  static constexpr int DIR_LEFT = 0;
  static constexpr int DIR_RIGHT = 2;
  static constexpr double PIC_WIDTH = 152;
  static constexpr double PIC_HEIGHT = 140;
  // Stand-in size of the box when its picture is not shipped.
  static constexpr double BOX_WIDTH = 972;
  static constexpr double BOX_HEIGHT = 130;

  // Text, name, picture (an empty url keeps the picture shown) and the tip mark.
  bool set_info(const std::string& in_text, const std::string& in_name, const std::string& in_pic_url, bool in_is_tip);
  void show();
  void hide();
  const std::shared_ptr<platform::text_field>& txt() const { return txt_; }
  const std::shared_ptr<msg_name_abstract>& name_plate() const { return name_; }
  const std::shared_ptr<platform::image>& tip() const { return img_tip_; }
  void dispose() override;

 protected:
  msg_abstract() = default;
  struct layout {
    double pic_x;
    double name_x;
    double text_x;
    double text_y;
    double text_width;
    double text_height;
    double tip_x;
    double tip_y;
    bool right;
  };
  void build(const std::shared_ptr<platform::texture_atlas>& in_atlas, const layout& in_layout);

 private:
  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<msg_name_abstract> name_;
  std::shared_ptr<vesk::ui::common::pic::pic> pic_;
  std::shared_ptr<platform::text_field> txt_;
  std::shared_ptr<platform::image> img_tip_;
};

class msg_left : public msg_abstract {
 public:
  static std::shared_ptr<msg_left> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);

 protected:
  msg_left() = default;
};

class msg_right : public msg_abstract {
 public:
  static std::shared_ptr<msg_right> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);

 protected:
  msg_right() = default;
};

}  // namespace vesk::tutorial::ui::tool::msg
