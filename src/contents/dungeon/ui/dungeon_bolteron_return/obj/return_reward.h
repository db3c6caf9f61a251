#pragma once
// The soul-stone slot of the bolteron return popups (109: the reserve, 110: the amount paid):
// the slot picture, the soul-stone icon over it, the title line and the value line, which
// stays hidden until an amount is set.
#include <memory>
#include <string>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
class text_field;
class texture_atlas;
}  // namespace vesk::platform

namespace vesk::contents::dungeon::ui::dungeon_bolteron_return::obj {

class return_reward : public platform::display_object_container {
 public:
  // The widths and slot pictures of the two popups.
  static constexpr double WIDTH_RESERVE = 488;
  static constexpr double WIDTH_RESULT = 410;
  static constexpr double HEIGHT = 96;

  static std::shared_ptr<return_reward> create(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                               double in_width, const std::string& in_slot);
  double width_of_slot() const { return width_; }
  // Shows the soul-stone text of the value; false, with the value line hidden, below 1.
  bool set_info(double in_value);
  const std::shared_ptr<platform::text_field>& txt_title() const { return txt_title_; }
  const std::shared_ptr<platform::text_field>& txt_value() const { return txt_value_; }
  void dispose() override;

 protected:
  return_reward() = default;

 private:
  void init(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::string& in_slot);
  double width_ = WIDTH_RESERVE;
  std::shared_ptr<platform::image> img_slot_;
  std::shared_ptr<platform::image> img_icon_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_value_;
};

}  // namespace vesk::contents::dungeon::ui::dungeon_bolteron_return::obj
