#pragma once
// A row of the ring-pet pick list: the paid or choice panel of its pool.
#include "contents/shop/ui/pick_shop/obj/pick_item.h"

namespace vesk::contents::shop::ui::pick_shop::ring_pet::list {

class item : public obj::pick_item {
 public:
  using obj::pick_item::pick_item;

 protected:
  std::shared_ptr<obj::pick_contents> make_contents(int32_t in_type) override;
};

}  // namespace vesk::contents::shop::ui::pick_shop::ring_pet::list
