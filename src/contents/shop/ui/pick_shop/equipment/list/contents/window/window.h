#pragma once
// The equipment pick window: the pick decoration cycling through the SET-grade and then
// the A-grade items an equipment draw of one type can give (each group shuffled).
#include <cstdint>
#include <memory>

#include "contents/shop/ui/pick_shop/obj/window_abstract.h"

namespace vesk::contents::shop::ui::pick_shop::obj {
class equipment_ani;
}

namespace vesk::contents::shop::ui::pick_shop::equipment::list::contents::window {

class window : public obj::window_abstract {
 public:
  static constexpr int32_t GRADE_SET = 4;
  static constexpr int32_t GRADE_A = 3;

  static std::shared_ptr<window> create();
  // Equipment type 0 weapon, 1 shield, 2 ring; accepted once per window.
  bool set_info(int32_t in_equipment_type);
  platform::display_object* candidate() const override;
  const std::shared_ptr<obj::equipment_ani>& equipment_ani() const { return equipment_ani_; }
  void dispose() override;

 protected:
  window() = default;
  bool change_step1() override;
  bool refresh() override;

 private:
  std::shared_ptr<obj::equipment_ani> equipment_ani_;
};

}  // namespace vesk::contents::shop::ui::pick_shop::equipment::list::contents::window
