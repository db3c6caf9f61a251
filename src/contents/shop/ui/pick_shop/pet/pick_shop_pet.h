#pragma once
// The pet tab of the pick shop: the help line and the pet pick list, rebuilt on every
// "refresh" of the pet logic while shown; on show it points a running pet-take tutorial
// at its free-draw button.
#include <memory>

#include "contents/shop/ui/pick_shop/obj/pick_page.h"

namespace vesk::contents::shop::ui::pick_shop::pet {

class pick_shop_pet : public obj::pick_page {
 public:
  static constexpr int TUTORIAL_PET_TAKE_1 = 4;
  static constexpr int TUTORIAL_PET_TAKE_2 = 5;

  static std::shared_ptr<pick_shop_pet> create(int in_type, std::shared_ptr<platform::texture_atlas> in_atlas);
  void show() override;

 protected:
  pick_shop_pet(int in_type, std::shared_ptr<platform::texture_atlas> in_atlas)
      : pick_page(in_type, std::move(in_atlas), "left") {}
  void init() override;
  std::shared_ptr<obj::pick_list> make_list(::vesk::ui::common::list_obj* in_owner,
                                            std::shared_ptr<platform::display_object_container> in_viewport) override;
};

}  // namespace vesk::contents::shop::ui::pick_shop::pet
