/*
 * Builds the display texts for stats from language keys and formatted numbers. str_stat is the
 * centre: it converts the raw value, formats it, adds the unit from str_unit and, on request, the
 * name from str_name. The other methods turn a single code or level into a label. Codes without a
 * label give an empty string, so callers need no error path.
 */
#include "obj/unit/stat/util/util_str.h"

#include <cmath>
#include <sstream>

#include "logic/game/UserCurrency.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "obj/unit/stat/stat_enum.h"
#include "obj/unit/stat/stat_manager.h"

namespace vesk::obj::unit::stat::util {

namespace {

using logic::lang::lang_enum;

std::string text(uint32_t in_key) { return logic::lang::lang_manager::getInstance().get_text(in_key); }

// A shown percent or seconds value: whole numbers without a decimal point.
std::string plain_number(double in_value) {
  // The default stream format keeps six significant digits, so 12.50 shows as 12.5 and 30.0 as 30,
  // while 1234567 would turn into exponent form.
  std::ostringstream s;
  s << in_value;
  return s.str();
}

}  // namespace

std::string util_str::str_name(int32_t in_stat_id) const {
  switch (in_stat_id) {
    case stat_enum::INDEX_ATTACK:
      return text(lang_enum::ATK);
    case stat_enum::INDEX_DEFENCE:
      return text(lang_enum::DEF);
    case stat_enum::INDEX_SKILL_ATTACK:
      return text(lang_enum::MAGIC_ATK);
    case stat_enum::INDEX_SKILL_DEFENCE:
      return text(lang_enum::MAGIC_DEF);
    case stat_enum::INDEX_HP:
      return text(lang_enum::HP);
    case stat_enum::INDEX_ATTACK_SPEED:
      return text(lang_enum::ATK_SPEED);
    case stat_enum::INDEX_CRITICAL_RATIO:
      return text(lang_enum::CRITICAL_RATIO);
    case stat_enum::INDEX_CRITICAL_PROB:
      return text(lang_enum::CRITICAL_PROB);
    case stat_enum::INDEX_DODGE_PROB:
      return text(lang_enum::DODGE_PROB);
    case stat_enum::INDEX_MOVE_SPEED:
      return text(lang_enum::MOVE_SPEED);
    case stat_enum::INDEX_RANGE:
      return text(lang_enum::RANGE);
    case stat_enum::INDEX_NORMAL_ATTACK_TYPE:
      return text(lang_enum::NORMAL_ATTACK_TYPE);
    case stat_enum::INDEX_DPS:
      return text(lang_enum::DPS);
    default:
      return "";
  }
}

// Level 0 is still shown; only negative levels give an empty text.
std::string util_str::str_level(int32_t in_lv) const {
  if (in_lv < 0) return "";
  return text(lang_enum::LV) + std::to_string(in_lv);
}

std::string util_str::str_reinforcement(int32_t in_lv) const {
  if (in_lv < 0) return "";
  return "+" + std::to_string(in_lv);
}

std::string util_str::str_range(int32_t in_range) const {
  if (in_range == 0) return text(lang_enum::RANGE_SHORT);
  if (in_range == 1) return text(lang_enum::RANGE_LONG);
  return "";
}

// Type 2, which the splash rule treats as both ground and sky, has no label here and gives an
// empty text.
std::string util_str::str_pos_type(int32_t in_pos_type) const {
  if (in_pos_type == 0) return text(lang_enum::POS_TYPE_GROUND);
  if (in_pos_type == 1) return text(lang_enum::POS_TYPE_SKY);
  return "";
}

std::string util_str::str_normal_attack_type(int32_t in_type) const {
  switch (in_type) {
    case 0:
      return text(lang_enum::NORMAL_ATTACK_TYPE_NORMAL);
    case 1:
      return text(lang_enum::NORMAL_ATTACK_TYPE_1_UNIT_2_TIMES);
    case 2:
      return text(lang_enum::NORMAL_ATTACK_TYPE_1_UNIT_3_TIMES);
    case 3:
      return text(lang_enum::NORMAL_ATTACK_TYPE_2_UNITS);
    case 4:
      return text(lang_enum::NORMAL_ATTACK_TYPE_ALL);
    case 5:
      return text(lang_enum::NORMAL_ATTACK_TYPE_NONE);
    case 6:
      return text(lang_enum::NORMAL_ATTACK_TYPE_RANGE);
    case 7:
      return text(lang_enum::NORMAL_ATTACK_TYPE_SUMMON);
    case 8:
      return text(lang_enum::NORMAL_ATTACK_TYPE_5_UNITS);
    default:
      return "";
  }
}

// The seconds case must come before the percent test, because it depends on the flag while
// is_percent_unit sees only the id.
std::string util_str::str_unit(int32_t in_stat_id, bool in_is_using_sec_attack_speed) const {
  if (in_stat_id == stat_enum::INDEX_ATTACK_SPEED && in_is_using_sec_attack_speed) return text(lang_enum::SEC);
  if (stat_manager::is_percent_unit(in_stat_id)) return "%";
  return "";
}

std::string util_str::str_stat(int32_t in_stat_id, double in_value, bool in_need_add_title,
                               bool in_is_using_sec_attack_speed) const {
  // This stat holds a type code stored as a double, so 3.0 becomes code 3 and its description. It
  // returns early because a code has no unit and must not be converted; the title flag has no
  // effect here.
  if (in_stat_id == stat_enum::INDEX_NORMAL_ATTACK_TYPE)
    return str_normal_attack_type(static_cast<int32_t>(std::trunc(in_value)));
  // The same seconds flag goes to the conversion and to str_unit; if they differed, the number and
  // its unit would disagree.
  const double shown = stat_manager::convert_value(in_stat_id, in_value, in_is_using_sec_attack_speed);
  // Percent stats keep their decimals through plain_number; the others get thousands separators.
  // The choice rests on the id alone, even when attack speed is shown in seconds.
  const std::string number = stat_manager::is_percent_unit(in_stat_id)
                                 ? plain_number(shown)
                                 : logic::game::UserCurrency::thousandsSeperate(shown);
  const std::string body = number + str_unit(in_stat_id, in_is_using_sec_attack_speed);
  return in_need_add_title ? str_name(in_stat_id) + " " + body : body;
}

}  // namespace vesk::obj::unit::stat::util
