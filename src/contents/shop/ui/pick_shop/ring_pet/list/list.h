#pragma once
// The ring-pet pick list: a choice row for every pool whose choice card is held, pool
// order, then the six paid draws.
#include <cstdint>
#include <vector>

#include "contents/shop/ui/pick_shop/obj/pick_list.h"

namespace vesk::contents::shop::ui::pick_shop::ring_pet::list {

class list : public obj::pick_list {
 public:
  static constexpr int32_t TYPE_NORMAL_TYPE_1 = 0;
  static constexpr int32_t TYPE_CHOICE_TYPE_1 = 1;
  static constexpr int32_t TYPE_NORMAL_TYPE_2 = 2;
  static constexpr int32_t TYPE_CHOICE_TYPE_2 = 3;
  static constexpr int32_t TYPE_NORMAL_TYPE_3 = 4;
  static constexpr int32_t TYPE_CHOICE_TYPE_3 = 5;
  static constexpr int32_t TYPE_NORMAL_TYPE_4 = 6;
  static constexpr int32_t TYPE_CHOICE_TYPE_4 = 7;
  static constexpr int32_t TYPE_NORMAL_TYPE_5 = 8;
  static constexpr int32_t TYPE_CHOICE_TYPE_5 = 9;
  static constexpr int32_t TYPE_NORMAL_TYPE_6 = 10;
  static constexpr int32_t TYPE_CHOICE_TYPE_6 = 11;
  // The paid ring-pet draw's goods.
  static constexpr int32_t GOODS_PICK_EQUIPMENT_RING_PET = 43;

  using obj::pick_list::pick_list;

 protected:
  std::vector<obj::pick_row_info> offers() const override;
  std::shared_ptr<::vesk::ui::gpu::list::list_item> make_item(
      const std::shared_ptr<platform::texture_atlas>& in_atlas) override;
};

}  // namespace vesk::contents::shop::ui::pick_shop::ring_pet::list
