#pragma once
// The equipment pick list: a row for every kind of pick card held (choice, grade A, grade
// B, premium; the weapon premium card first while the equipment tutorial runs), then the
// three paid premium draws.
#include <cstdint>
#include <vector>

#include "contents/shop/ui/pick_shop/obj/pick_list.h"

namespace vesk::contents::shop::ui::pick_shop::equipment::list {

class list : public obj::pick_list {
 public:
  static constexpr int32_t TYPE_WEAPON_PREMIUM = 0;
  static constexpr int32_t TYPE_SHIELD_PREMIUM = 1;
  static constexpr int32_t TYPE_RING_PREMIUM = 2;
  static constexpr int32_t TYPE_CARD_WEAPON_PREMIUM = 3;
  static constexpr int32_t TYPE_CARD_SHIELD_PREMIUM = 4;
  static constexpr int32_t TYPE_CARD_RING_PREMIUM = 5;
  static constexpr int32_t TYPE_CARD_WEAPON_GRADE_B = 6;
  static constexpr int32_t TYPE_CARD_SHIELD_GRADE_B = 7;
  static constexpr int32_t TYPE_CARD_RING_GRADE_B = 8;
  static constexpr int32_t TYPE_CARD_WEAPON_GRADE_A = 9;
  static constexpr int32_t TYPE_CARD_SHIELD_GRADE_A = 10;
  static constexpr int32_t TYPE_CARD_RING_GRADE_A = 11;
  static constexpr int32_t TYPE_CARD_WEAPON_CHOICE = 12;
  static constexpr int32_t TYPE_CARD_SHIELD_CHOICE = 13;
  static constexpr int32_t TYPE_CARD_RING_CHOICE = 14;
  // The premium draw's goods (200 star stones).
  static constexpr int32_t GOODS_PICK_EQUIPMENT_PREMIUM = 13;
  static constexpr int TUTORIAL_EQUIPMENT = 13;

  using obj::pick_list::pick_list;
  static int32_t get_equipment_type(int32_t in_type) { return in_type < 0 ? -1 : in_type % 3; }
  static int32_t get_equipment_card_type(int32_t in_type) { return in_type >= 3 && in_type <= 14 ? in_type : -1; }

 protected:
  std::vector<obj::pick_row_info> offers() const override;
  std::shared_ptr<::vesk::ui::gpu::list::list_item> make_item(
      const std::shared_ptr<platform::texture_atlas>& in_atlas) override;
};

}  // namespace vesk::contents::shop::ui::pick_shop::equipment::list
