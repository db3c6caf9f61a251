#pragma once
// The pick-card vocabulary: card types 3-14, their grade codes (1 premium, 2 grade B,
// 3 grade A, 10 choice), the equipment type each is for, and the grade colours.
#include <cstdint>

namespace vesk::contents::equipment::logic::equipment_card {

class equipment_card_enum {
 public:
  static constexpr uint32_t TYPE_WEAPON_PREMIUM = 3;
  static constexpr uint32_t TYPE_SHIELD_PREMIUM = 4;
  static constexpr uint32_t TYPE_RING_PREMIUM = 5;
  static constexpr uint32_t TYPE_WEAPON_GRADE_B = 6;
  static constexpr uint32_t TYPE_SHIELD_GRADE_B = 7;
  static constexpr uint32_t TYPE_RING_GRADE_B = 8;
  static constexpr uint32_t TYPE_WEAPON_GRADE_A = 9;
  static constexpr uint32_t TYPE_SHIELD_GRADE_A = 10;
  static constexpr uint32_t TYPE_RING_GRADE_A = 11;
  static constexpr uint32_t TYPE_WEAPON_CHOICE = 12;
  static constexpr uint32_t TYPE_SHIELD_CHOICE = 13;
  static constexpr uint32_t TYPE_RING_CHOICE = 14;
  static constexpr uint32_t GRADE_PREMIUM = 1;
  static constexpr uint32_t GRADE_B = 2;
  static constexpr uint32_t GRADE_A = 3;
  static constexpr uint32_t GRADE_CHOICE = 10;
  static constexpr uint32_t PICK_MULTI_COUNT = 10;

  // 0 for a type outside 3-14.
  static int32_t get_grade(int32_t in_card_type);
  // -1 for a type outside 3-14.
  static int32_t get_equipment_type(int32_t in_card_type);
  // -1 for another grade code or an equipment type without cards (armour).
  static int32_t get_type(int32_t in_equipment_type, int32_t in_grade);
  static int32_t get_type_premium(int32_t in_equipment_type);
  static int32_t get_type_b(int32_t in_equipment_type);
  static int32_t get_type_a(int32_t in_equipment_type);
  static int32_t get_type_choice(int32_t in_equipment_type);
  static uint32_t get_grade_color(int32_t in_grade);
  static uint32_t get_grade_color_using_type(int32_t in_card_type) { return get_grade_color(get_grade(in_card_type)); }
};

}  // namespace vesk::contents::equipment::logic::equipment_card
