#pragma once
// A row of the equipment pick list: the premium, card or card choice panel of its list type.
#include "contents/shop/ui/pick_shop/obj/pick_item.h"

namespace vesk::contents::shop::ui::pick_shop::equipment::list {

class item : public obj::pick_item {
 public:
  using obj::pick_item::pick_item;

 protected:
  std::shared_ptr<obj::pick_contents> make_contents(int32_t in_type) override;
};

}  // namespace vesk::contents::shop::ui::pick_shop::equipment::list
