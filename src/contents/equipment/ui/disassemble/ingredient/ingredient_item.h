#pragma once
// One ingredient slot of a disassembly row: the common slot picture, the ingredient's
// icon over it and a count (one number, or a least~greatest range) under the icon.
// Owned by its row; made hidden and only shown, hidden and refilled afterwards.
#include <cstdint>
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
class text_field;
}  // namespace vesk::platform

namespace vesk::contents::equipment::ui::disassemble::ingredient {

class ingredient_item : public platform::display_object_container {
 public:
  static constexpr double WIDTH = 56;
  static constexpr double HEIGHT = 80;

  // The type's icon, and the max count alone when min equals max, else "min~max".
  bool set_info(int32_t in_type, int32_t in_min, int32_t in_max);
  void show() { set_visible(true); }
  void hide() { set_visible(false); }
  int32_t type() const { return type_; }
  const std::shared_ptr<platform::text_field>& txt_count() const { return txt_count_; }
  void dispose() override;

 protected:
  ingredient_item();

 private:
  int32_t type_ = -1;
  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<platform::image> img_icon_;
  std::shared_ptr<platform::text_field> txt_count_;
};

}  // namespace vesk::contents::equipment::ui::disassemble::ingredient
