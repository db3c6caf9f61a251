#pragma once
// The ring pet constants: grades, reinforcement and capacity bounds, the six draw pools
// and the grade colours.
#include <cstdint>

namespace vesk::contents::equipment::logic::ring_pet {

struct ring_pet_enum {
  static constexpr int32_t GRADE_NORMAL = 0;
  static constexpr int32_t GRADE_UNIQUE = 1;
  static constexpr int32_t MAX_REINFORCEMENNT_LV = 30;
  static constexpr int32_t MAX_COUNT = 300;
  static constexpr int32_t DEFAULT_MAX_COUNT = 100;
  static constexpr int32_t ADD_MAX_COUNT = 20;
  static constexpr int32_t COST_TYPE_ADD_MAX_COUNT = 1;
  static constexpr int32_t ABILITY_ENANLE_REINFOREMENT_LV = 5;
  static constexpr int32_t ABILITY_ENABLE_STAR = 5;
  static constexpr int32_t PICK_UNIQUE_FIX_GRADE_COUNT = 10;
  static constexpr uint32_t TXT_COLOR_GRADE_NORMAL = 0xFFFFFF;
  // A light red: the name stands on the dark blue of the cards.
  static constexpr uint32_t TXT_COLOR_GRADE_UNIQUE = 0xFF6B6B;
  static constexpr const char* TXT_COLOR_STR_GRADE_NORMAL = "FFFFFF";
  static constexpr const char* TXT_COLOR_STR_GRADE_UNIQUE = "FF6B6B";
  static constexpr int32_t INDEX_NORMAL = 0;
  static constexpr int32_t COMPOSITION_TYPE_START = 0;
  static constexpr int32_t COMPOSITION_TYPE_1 = 0;
  static constexpr int32_t COMPOSITION_TYPE_2 = 1;
  static constexpr int32_t COMPOSITION_TYPE_3 = 2;
  static constexpr int32_t COMPOSITION_TYPE_4 = 3;
  static constexpr int32_t COMPOSITION_TYPE_5 = 4;
  static constexpr int32_t COMPOSITION_TYPE_6 = 5;
  static constexpr int32_t COMPOSITION_TYPE_END = 6;
};

// The grade colours of the ring pet names.
class util_str {
 public:
  uint32_t get_grade_color(int32_t in_grade) const {
    return in_grade == ring_pet_enum::GRADE_UNIQUE ? ring_pet_enum::TXT_COLOR_GRADE_UNIQUE
                                                   : ring_pet_enum::TXT_COLOR_GRADE_NORMAL;
  }
  const char* get_grade_color_str(int32_t in_grade) const {
    return in_grade == ring_pet_enum::GRADE_UNIQUE ? ring_pet_enum::TXT_COLOR_STR_GRADE_UNIQUE
                                                   : ring_pet_enum::TXT_COLOR_STR_GRADE_NORMAL;
  }
};

}  // namespace vesk::contents::equipment::logic::ring_pet
