#pragma once
// The texts that name an item, a grade, a type or a pick card, so that an item reads the
// same on every screen, and the grade colours. Stateless: every text is built from the
// tables and the text table at the moment of the call. Held by equipment_manager.
#include <cstdint>
#include <string>

namespace vesk::contents::equipment::logic::stat_data {
class equipment_stat_minmax_data;
}

namespace vesk::contents::equipment::logic::util {

class util_str {
 public:
  // "" for an empty name; a sniper ring adds "_<pet>(<arena only>)"; unit type 0 or 1
  // adds the wearer restriction "(… 전용)".
  std::string str_name(const std::string& in_name, int32_t in_unit_type, int32_t in_equipment_index) const;
  // "<name> <grade 등급>".
  std::string str_name_with_grade(const std::string& in_name, int32_t in_unit_type, int32_t in_grade,
                                  int32_t in_equipment_index) const;
  // "<name> +<level>"; the name alone below level 1 unless in_show_lv0.
  std::string str_name_with_reinforcement_lv(const std::string& in_name, int32_t in_unit_type, int32_t in_lv,
                                             bool in_show_lv0, int32_t in_equipment_index) const;
  // "<value><unit>" or "<min>~<max><unit>" in the shown form of the stat; "" for none.
  std::string str_stat_min_max(const stat_data::equipment_stat_minmax_data* in_data,
                               bool in_is_using_sec_attack_speed) const;
  // The crafting recipe's name; "" for an unknown record or base.
  std::string str_deck_name(int32_t in_equipment_index) const;
  // Grade 0..4's name, with " 등급" when asked; "" for another grade.
  std::string str_grade(int32_t in_grade, bool in_add_grade_word) const;
  // "<grade> <type>"; an unknown side stays empty and the blank stays.
  std::string str_grade_type(int32_t in_grade, int32_t in_type, bool in_add_grade_word) const;
  std::string str_equipment(int32_t in_type) const;
  // Pick-card types 3..14; "" for another.
  std::string str_equipment_card(int32_t in_card_type) const;
  // White for an unknown grade.
  static uint32_t get_grade_color(int32_t in_grade);
  static std::string get_grade_color_str(int32_t in_grade);
};

}  // namespace vesk::contents::equipment::logic::util
