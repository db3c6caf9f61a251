/*
 * Converts between a card type and its pair of grade and equipment type by arithmetic on
 * consecutive numbers. Each grade owns a run of three types in the order weapon, shield, ring, so
 * get_type() adds an offset to the first type of the run, and the two getters undo that by
 * division and remainder. The order of the constants must therefore stay as it is.
 */
#include "contents/equipment/logic/equipment_card/equipment_card_enum.h"

namespace vesk::contents::equipment::logic::equipment_card {

namespace {
bool is_card(int32_t in_card_type) { return in_card_type >= 3 && in_card_type <= 14; }
// Weapon, shield and ring cards of one grade come in three consecutive types.
int32_t of_first(int32_t in_first, int32_t in_equipment_type) {
  return in_equipment_type >= 0 && in_equipment_type <= 2 ? in_first + in_equipment_type : -1;
}
}  // namespace

int32_t equipment_card_enum::get_grade(int32_t in_card_type) {
  if (!is_card(in_card_type)) return 0;
  static constexpr int32_t GRADES[] = {GRADE_PREMIUM, GRADE_B, GRADE_A, GRADE_CHOICE};
  // Type 10 gives (10 - 3) / 3 = 2, which selects GRADE_A. The table is needed because the grade
  // codes are not consecutive: choice is 10.
  return GRADES[(in_card_type - 3) / 3];
}

int32_t equipment_card_enum::get_equipment_type(int32_t in_card_type) {
  // Type 10 gives 7 % 3 = 1, a shield.
  return is_card(in_card_type) ? (in_card_type - 3) % 3 : -1;
}

int32_t equipment_card_enum::get_type(int32_t in_equipment_type, int32_t in_grade) {
  switch (in_grade) {
    case GRADE_PREMIUM:
      return get_type_premium(in_equipment_type);
    case GRADE_B:
      return get_type_b(in_equipment_type);
    case GRADE_A:
      return get_type_a(in_equipment_type);
    case GRADE_CHOICE:
      return get_type_choice(in_equipment_type);
    default:
      return -1;
  }
}

int32_t equipment_card_enum::get_type_premium(int32_t in_equipment_type) {
  return of_first(TYPE_WEAPON_PREMIUM, in_equipment_type);
}
int32_t equipment_card_enum::get_type_b(int32_t in_equipment_type) {
  return of_first(TYPE_WEAPON_GRADE_B, in_equipment_type);
}
int32_t equipment_card_enum::get_type_a(int32_t in_equipment_type) {
  return of_first(TYPE_WEAPON_GRADE_A, in_equipment_type);
}
int32_t equipment_card_enum::get_type_choice(int32_t in_equipment_type) {
  return of_first(TYPE_WEAPON_CHOICE, in_equipment_type);
}

uint32_t equipment_card_enum::get_grade_color(int32_t in_grade) {
  switch (in_grade) {
    case GRADE_PREMIUM:
      return 0xFF9933;
    case GRADE_B:
      return 0x07DEE6;
    case GRADE_A:
    case GRADE_CHOICE:
      return 0xF9680C;
    default:
      return 0xFFFFFF;
  }
}

}  // namespace vesk::contents::equipment::logic::equipment_card
