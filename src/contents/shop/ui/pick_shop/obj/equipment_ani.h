#pragma once
// The candidate display of an equipment pick window and of the home's equipment gate: one
// picture of an equipment item fitted to 96 x 96. Owned by its window or gate.
#include <cstdint>
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::ui::common::pic {
class pic;
}

namespace vesk::contents::shop::ui::pick_shop::obj {

class equipment_ani : public platform::display_object_container {
 public:
  static constexpr double SIZE = 96;

  static std::shared_ptr<equipment_ani> create();
  // Shows the item's picture; false (the previous picture stays) without one.
  bool set_info(int32_t in_equipment_index);
  void show() { set_visible(true); }
  void hide() { set_visible(false); }
  int32_t equipment_index() const { return equipment_index_; }
  void dispose() override;

 protected:
  equipment_ani() = default;

 private:
  std::shared_ptr<vesk::ui::common::pic::pic> pic_;
  int32_t equipment_index_ = -1;
};

}  // namespace vesk::contents::shop::ui::pick_shop::obj
