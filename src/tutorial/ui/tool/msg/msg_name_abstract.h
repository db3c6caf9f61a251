#pragma once
// The speaker's name plate inside a message box: the plate picture and one line of
// name text (20 px, white) that shrinks to fit. The left plate aligns the name left;
// the right plate mirrors its picture in place and aligns the name right. The message
// box owns its plate.
#include <memory>
#include <string>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
class text_field;
class texture;
}  // namespace vesk::platform

namespace vesk::tutorial::ui::tool::msg {

class msg_name_abstract : public platform::display_object_container {
 public:
  // Stand-in size of the plate when its picture is not shipped.
  static constexpr double PLATE_WIDTH = 230;
  static constexpr double PLATE_HEIGHT = 44;

  void set_text(const std::string& in_name);
  std::string text() const;
  const std::shared_ptr<platform::text_field>& txt() const { return txt_; }
  void dispose() override;

 protected:
  msg_name_abstract() = default;
  // Builds the plate picture, then the kind's text field.
  void build(const std::shared_ptr<platform::texture>& in_texture);
  virtual void make_text() = 0;

  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<platform::text_field> txt_;
};

class msg_name_left : public msg_name_abstract {
 public:
  static std::shared_ptr<msg_name_left> create(const std::shared_ptr<platform::texture>& in_texture);

 protected:
  msg_name_left() = default;
  void make_text() override;
};

class msg_name_right : public msg_name_abstract {
 public:
  static std::shared_ptr<msg_name_right> create(const std::shared_ptr<platform::texture>& in_texture);

 protected:
  msg_name_right() = default;
  void make_text() override;
};

}  // namespace vesk::tutorial::ui::tool::msg
