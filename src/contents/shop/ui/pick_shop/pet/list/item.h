#pragma once
// A row of the pet pick list: the panel of its list type.
#include "contents/shop/ui/pick_shop/obj/pick_item.h"

namespace vesk::contents::shop::ui::pick_shop::pet::list {

class item : public obj::pick_item {
 public:
  using obj::pick_item::pick_item;
  // The panel's button, where the pet tutorials point; none without a panel.
  platform::display_object* btn() const { return btn_buy(); }

 protected:
  std::shared_ptr<obj::pick_contents> make_contents(int32_t in_type) override;
};

}  // namespace vesk::contents::shop::ui::pick_shop::pet::list
