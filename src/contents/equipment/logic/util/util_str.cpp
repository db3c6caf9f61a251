/*
 * Builds the texts and colours shown for equipment: names with their additions, stat ranges,
 * grades, types and cards. Longer texts are made from shorter ones, so str_name feeds the grade
 * and level variants, and str_grade feeds the deck and type texts. Translated words come from
 * lang_manager, while pattern joins the pieces in fixed layouts. Grades, types and cards index
 * constant tables, so the order of those tables has to follow the numbering of the values.
 */
#include "contents/equipment/logic/util/util_str.h"

#include <array>
#include <cstdio>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "contents/equipment/logic/base_data/equipment_base_data.h"
#include "contents/equipment/logic/data/equipment_data.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/logic/stat_data/equipment_stat_minmax_data.h"
#include "logic/converter/converter_equipment_sniper_pet_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/registry.h"
#include "logic/services/unit_record_service.h"
#include "obj/unit/stat/stat_manager.h"

namespace vesk::contents::equipment::logic::util {

namespace {

using vesk::logic::lang::lang_manager;

const std::string& lang_text(const char* in_key) { return lang_manager::getInstance().get_text_using_str(in_key); }

// A fixed pattern with each placeholder {i} replaced once, at its first occurrence, in
// one pass over the pattern (a value that holds "{1}" is not filled again).
std::string pattern(std::string_view in_pattern, std::initializer_list<std::string_view> in_values) {
  // The values are views, often of temporary strings that last only until the calling expression
  // ends, so the text is copied into a string of its own.
  std::string out;
  std::vector<bool> used(in_values.size(), false);
  for (std::size_t i = 0; i < in_pattern.size(); ++i) {
    // Recognises a brace, one digit and a brace, so slots run from 0 to 9. The length test keeps
    // the look ahead inside the pattern.
    if (in_pattern[i] == '{' && i + 2 < in_pattern.size() && in_pattern[i + 2] == '}' && in_pattern[i + 1] >= '0' &&
        in_pattern[i + 1] <= '9') {
      const auto slot = static_cast<std::size_t>(in_pattern[i + 1] - '0');
      // A slot without a value, or one already filled, falls through and is copied as plain text.
      if (slot < used.size() && !used[slot]) {
        used[slot] = true;
        out += *(in_values.begin() + slot);
        // Together with the loop's own step this passes the three characters of the placeholder.
        i += 2;
        continue;
      }
    }
    out += in_pattern[i];
  }
  return out;
}

// The shortest decimal form of a shown value (no thousands separators).
std::string number(double in_value) {
  char buffer[32];
  // Keeps up to ten significant digits and drops trailing zeros: 1.50 gives "1.5" and 12500 gives
  // "12500". From ten thousand million on it changes to exponent form, such as "1e+10".
  std::snprintf(buffer, sizeof buffer, "%.10g", in_value);
  return buffer;
}

constexpr int UNIT_TYPE_PET = 1;

// The bound pet's name from its table record; "" without one.
std::string pet_name(int32_t in_pet_index) {
  return vesk::logic::services::unit_records().get_unit_name(UNIT_TYPE_PET, in_pet_index);
}

// Indexed by grade: D, C, B, A, set. The string table below holds the same colours in the same
// order, so a change to one has to be made in both.
constexpr std::array<uint32_t, 5> GRADE_COLORS = {0xFFFFFF, 0x009966, 0x07DEE6, 0xF9680C, 0xCC00FF};
constexpr std::array<const char*, 5> GRADE_COLOR_STRS = {"FFFFFF", "009966", "07DEE6", "F9680C", "CC00FF"};

}  // namespace

// Adds up to two suffixes. An item bound to a pet first becomes name_pet(arena text); then a unit
// type of 0 or 1 adds the wearer's text in brackets, and -1 adds none. An empty name stays empty,
// without suffixes.
std::string util_str::str_name(const std::string& in_name, int32_t in_unit_type, int32_t in_equipment_index) const {
  if (in_name.empty()) return {};
  std::string bound = in_name;
  const int32_t pet =
      vesk::logic::converter::converter_equipment_sniper_pet_manager::getInstance().get_pet_index(in_equipment_index);
  if (pet >= 0) bound = pattern("{0}_{1}({2})", {in_name, pet_name(pet), lang_text("ARENA_ONLY")});
  if (in_unit_type == -1) return bound;
  std::string wearer;
  if (in_unit_type == 0 || in_unit_type == 1) {
    wearer = lang_manager::fill(lang_text("EQUIPMENT_ONLY"), {lang_text(in_unit_type == 0 ? "HERO" : "PET")});
  }
  return pattern("{0}({1})", {bound, wearer});
}

std::string util_str::str_name_with_grade(const std::string& in_name, int32_t in_unit_type, int32_t in_grade,
                                          int32_t in_equipment_index) const {
  return pattern("{0} <{1}>", {str_name(in_name, in_unit_type, in_equipment_index), str_grade(in_grade, true)});
}

std::string util_str::str_name_with_reinforcement_lv(const std::string& in_name, int32_t in_unit_type, int32_t in_lv,
                                                     bool in_show_lv0, int32_t in_equipment_index) const {
  const std::string name = str_name(in_name, in_unit_type, in_equipment_index);
  // Levels under 1 show the bare name unless in_show_lv0 asks for "+0"; level 3 shows "+3" either
  // way.
  if (!in_show_lv0 && in_lv < 1) return name;
  return pattern("{0} +{1}", {name, std::to_string(in_lv)});
}

std::string util_str::str_stat_min_max(const stat_data::equipment_stat_minmax_data* in_data,
                                       bool in_is_using_sec_attack_speed) const {
  if (!in_data) return {};
  using obj::unit::stat::stat_manager;
  const int32_t stat = in_data->index();
  // The attack speed flag goes to the conversion and to the unit alike, so that number and unit
  // agree.
  const std::string low = number(stat_manager::convert_value(stat, in_data->value_min(), in_is_using_sec_attack_speed));
  const std::string high =
      number(stat_manager::convert_value(stat, in_data->value_max(), in_is_using_sec_attack_speed));
  const std::string unit = stat_manager::getInstance().str_unit(stat, in_is_using_sec_attack_speed);
  // Compares the formatted texts, so bounds that look the same on screen show as one value: 5 and
  // 5 with the unit % give "5%", 5 and 8 give "5~8%". The empty second value only keeps the unit
  // in slot 2.
  if (low == high) return pattern("{0}{2}", {low, "", unit});
  return pattern("{0}~{1}{2}", {low, high, unit});
}

std::string util_str::str_deck_name(int32_t in_equipment_index) const {
  if (in_equipment_index < 0) return {};
  auto& facade = equipment_manager::getInstance();
  const auto record = facade.get_data(in_equipment_index);
  // The name belongs to the base, so the record is read first for its base index; if either is
  // missing the result is empty.
  const auto base = record ? facade.get_base_data(record->base_index()) : nullptr;
  if (!base) return {};
  return lang_manager::fill(lang_text("EQUIPMENT_DECK_NAME"), {str_grade(record->grade(), false), base->name()});
}

std::string util_str::str_grade(int32_t in_grade, bool in_add_grade_word) const {
  static constexpr std::array<const char*, 5> KEYS = {"GRADE_D", "GRADE_C", "GRADE_B", "GRADE_A", "GRADE_SET"};
  // Grades 0 to 4 have a text; any other gives an empty string, whereas the colour methods fall
  // back to grade 0.
  if (in_grade < 0 || in_grade >= static_cast<int32_t>(KEYS.size())) return {};
  const std::string& name = lang_text(KEYS[static_cast<size_t>(in_grade)]);
  return in_add_grade_word ? pattern("{0} {1}", {name, lang_text("GRADE")}) : name;
}

std::string util_str::str_grade_type(int32_t in_grade, int32_t in_type, bool in_add_grade_word) const {
  return pattern("{0} {1}", {str_grade(in_grade, in_add_grade_word), str_equipment(in_type)});
}

std::string util_str::str_equipment(int32_t in_type) const {
  // In the order of the item types: ring is 2 and armour 3, unlike the part numbers.
  static constexpr std::array<const char*, 4> KEYS = {"WEAPON", "SHIELD", "RING", "ARMOR"};
  if (in_type < 0 || in_type >= static_cast<int32_t>(KEYS.size())) return {};
  return lang_text(KEYS[static_cast<size_t>(in_type)]);
}

std::string util_str::str_equipment_card(int32_t in_card_type) const {
  static constexpr std::array<const char*, 12> KEYS = {
      "EQUIPMENT_CARD_WEAPON_PREMIUM", "EQUIPMENT_CARD_SHIELD_PREMIUM", "EQUIPMENT_CARD_RING_PREMIUM",
      "EQUIPMENT_CARD_WEAPON_GRADE_B", "EQUIPMENT_CARD_SHIELD_GRADE_B", "EQUIPMENT_CARD_RING_GRADE_B",
      "EQUIPMENT_CARD_WEAPON_GRADE_A", "EQUIPMENT_CARD_SHIELD_GRADE_A", "EQUIPMENT_CARD_RING_GRADE_A",
      "EQUIPMENT_CARD_WEAPON_CHOICE",  "EQUIPMENT_CARD_SHIELD_CHOICE",  "EQUIPMENT_CARD_RING_CHOICE"};
  // Card types with a text start at 3 and run to 14, in groups of three: weapon, shield, ring.
  // Type 10 gives position 7, the shield card of grade A.
  const int32_t pos = in_card_type - 3;
  if (pos < 0 || pos >= static_cast<int32_t>(KEYS.size())) return {};
  return lang_text(KEYS[static_cast<size_t>(pos)]);
}

uint32_t util_str::get_grade_color(int32_t in_grade) {
  // An unknown grade is shown in white, the colour of the lowest grade, so callers always get a
  // usable colour.
  if (in_grade < 0 || in_grade >= static_cast<int32_t>(GRADE_COLORS.size())) return GRADE_COLORS[0];
  return GRADE_COLORS[static_cast<size_t>(in_grade)];
}

std::string util_str::get_grade_color_str(int32_t in_grade) {
  if (in_grade < 0 || in_grade >= static_cast<int32_t>(GRADE_COLOR_STRS.size())) return GRADE_COLOR_STRS[0];
  return GRADE_COLOR_STRS[static_cast<size_t>(in_grade)];
}

}  // namespace vesk::contents::equipment::logic::util
