#pragma once
// The ring-pet tab of the pick shop: the help line and the ring-pet pick list, rebuilt
// after every ring-pet draw ("pick") while shown.
#include <memory>

#include "contents/shop/ui/pick_shop/obj/pick_page.h"

namespace vesk::contents::shop::ui::pick_shop::ring_pet {

class pick_shop_ring_pet : public obj::pick_page {
 public:
  static std::shared_ptr<pick_shop_ring_pet> create(int in_type, std::shared_ptr<platform::texture_atlas> in_atlas);

 protected:
  pick_shop_ring_pet(int in_type, std::shared_ptr<platform::texture_atlas> in_atlas)
      : pick_page(in_type, std::move(in_atlas), "right") {}
  void init() override;
  std::shared_ptr<obj::pick_list> make_list(::vesk::ui::common::list_obj* in_owner,
                                            std::shared_ptr<platform::display_object_container> in_viewport) override;
};

}  // namespace vesk::contents::shop::ui::pick_shop::ring_pet
