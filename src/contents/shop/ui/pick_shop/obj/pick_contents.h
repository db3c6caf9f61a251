#pragma once
// What a row of a pick page holds: a card-sized panel presenting one draw. A row keeps its
// panel while the panel's list type and goods type equal its own and only hands it the
// goods type again. Owned by its row (pick_item).
#include <cstdint>

#include "platform/display/display_object_container.h"

namespace vesk::contents::shop::ui::pick_shop::obj {

class pick_contents : public platform::display_object_container {
 public:
  int32_t type() const { return type_; }
  int32_t goods_type() const { return goods_type_; }
  // Called right after construction and on every refresh of a row that keeps the panel.
  virtual bool set_info(int32_t in_goods_type) = 0;
  // The offer's buy control, where the tutorials point; none without one.
  virtual platform::display_object* btn_buy() const = 0;

 protected:
  explicit pick_contents(int32_t in_type) : type_(in_type) {}

  int32_t type_;
  int32_t goods_type_ = -1;
};

}  // namespace vesk::contents::shop::ui::pick_shop::obj
