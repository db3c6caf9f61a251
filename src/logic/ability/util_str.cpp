/*
 * Builds the readable text of an ability from its table row. The ratio is formatted first, as a
 * summon's stat shares, a percentage or a plain number; then fill_names puts it and the other
 * values into the description's slots. The single-value path first cuts the parts for a missing
 * cooltime or duration, while the range path joins both ends of each value. Rows come from
 * ability_manager, which itself owns a util_str and forwards its text calls here.
 */
#include "logic/ability/util_str.h"

#include <cmath>

#include "logic/ability/ability_data.h"
#include "logic/ability/ability_manager.h"
#include "logic/converter/ability/converter_pet_ability_sniper_manager.h"
#include "logic/game/UserCurrency.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/registry.h"
#include "logic/services/skill_service.h"
#include "logic/services/unit_record_service.h"
#include "logic/util/util.h"

namespace vesk::logic::ability {

namespace {

using game::UserCurrency;

std::string percent(double in_v) { return UserCurrency::number_text(util::util::convert_percent(in_v)); }
std::string one_decimal(double in_v) { return UserCurrency::number_text(util::util::convert_decimal_point(in_v)); }
std::string plain(double in_v) { return UserCurrency::number_text(in_v); }

// Works on its own copy of the text and returns it unchanged when the key is absent, so callers
// can try every slot without knowing which ones a description uses.
std::string replace_first(std::string in_text, const std::string& in_key, const std::string& in_value) {
  auto at = in_text.find(in_key);
  if (at != std::string::npos) in_text.replace(at, in_key.size(), in_value);
  return in_text;
}

// Drops the comma-separated part of a bracketed note that shows the slot (a cooldown or
// a duration the ability does not have, -1): "(효과 {0}%, 지속 {3}초, 쿨타임 {2}초)"
// loses "지속 {3}초"; a note left empty goes with its brackets.
std::string drop_slot(std::string in_text, const std::string& in_slot) {
  const auto at = in_text.find(in_slot);
  if (at == std::string::npos) return in_text;
  auto begin = in_text.rfind(", ", at);
  const auto open = in_text.rfind('(', at);
  const auto close = in_text.find(')', at);
  // A slot outside brackets has no part that could be cut, so the text stays whole.
  if (open == std::string::npos || close == std::string::npos) return in_text;
  auto end = in_text.find(", ", at);
  // A comma inside the bracket before the slot means the part is not the first: the cut starts at
  // that comma and stops before the next one or the closing bracket, which leaves one separator
  // between the neighbours. A comma that lies before the bracket belongs to the sentence and is
  // ignored.
  if (begin != std::string::npos && begin > open) {
    end = end != std::string::npos && end < close ? end : close;
  } else {
    // For the first part the cut starts after the bracket and also takes the following comma and
    // space, hence the 2: "({2}s, {3}s)" without {2} becomes "({3}s)". If it is the only part, the
    // cut ends at the closing bracket.
    begin = open + 1;
    end = end != std::string::npos && end < close ? end + 2 : close;
  }
  in_text.erase(begin, end - begin);
  // "x ({2}s)" is "x ()" by now; removing three characters takes the space along with the
  // brackets.
  const auto empty = in_text.find(" ()");
  if (empty != std::string::npos) in_text.erase(empty, 3);
  return in_text;
}

// The "#" is added here, so the colour must come without it.
std::string colored(const std::string& in_text, const std::string& in_color) {
  if (in_color.empty()) return in_text;
  return "<font color='#" + in_color + "'>" + in_text + "</font>";
}

// "a~b", or b alone when both ends are equal.
std::string range(const std::string& in_min, const std::string& in_max, bool in_same) {
  // With "5" and "8" this gives "5~8"; with equal ends "5" gives "5". The caller decides what
  // counts as equal.
  return in_same ? in_max : in_min + "~" + in_max;
}

struct summon {
  int32_t id, unit_kind, unit_index;
};
// Links a summoning ability id to the kind and index of the unit it calls: id 35 leads to kind 3,
// index 1. Several ids may share a unit, as 30, 47, 59 and 382 do, but an id should appear once,
// since the search stops at its first match.
constexpr summon SUMMONS[] = {{21, 2, 9},  {30, 2, 16}, {35, 3, 1},  {47, 2, 16},  {54, 3, 1},  {59, 2, 16},
                              {84, 3, 9},  {85, 3, 9},  {96, 2, 14}, {106, 2, 50}, {271, 3, 2}, {283, 2, 25},
                              {359, 3, 3}, {368, 3, 4}, {380, 2, 2}, {382, 2, 16}};

}  // namespace

std::string util_str::str_summon(int32_t in_index) const {
  for (const auto& s : SUMMONS) {
    if (s.id != in_index) continue;
    const auto unit = services::unit_records().get_ratios(s.unit_kind, s.unit_index);
    // An empty result makes the callers fall back to the ordinary ratio text, the same as for an
    // id that summons nothing.
    if (!unit) return "";
    return lang::lang_manager::fill(lang::lang_manager::getInstance().get_text_using_str("SUMMON_RATIO"),
                                    {percent(unit->attack), percent(unit->defence), percent(unit->skill_attack),
                                     percent(unit->skill_defence), percent(unit->hp)});
  }
  return "";
}

std::string util_str::fill_names(std::string in_text, const std::string& in_v0, const std::string& in_v1,
                                 const std::string& in_v2, const std::string& in_v3, int32_t in_index,
                                 int32_t in_skill_index, const std::string& in_color) const {
  in_text = replace_first(in_text, "{0}", colored(in_v0, in_color));
  in_text = replace_first(in_text, "{1}", colored(in_v1, in_color));
  in_text = replace_first(in_text, "{2}", colored(in_v2, in_color));
  in_text = replace_first(in_text, "{3}", colored(in_v3, in_color));
  // A negative skill index skips the service and empties the {4} slot.
  const std::string skill = in_skill_index < 0 ? std::string() : services::skills().str_name(in_skill_index);
  in_text = replace_first(in_text, "{4}", colored(skill, in_color));
  // The pet whose attacks the id cuts; its name from the unit service's pet record.
  const int32_t pet = converter::ability::converter_pet_ability_sniper_manager::getInstance().get_pet_index(in_index);
  return replace_first(in_text, "{5}", pet >= 0 ? services::unit_records().get_unit_name(1, pet) : "");
}

std::string util_str::str_ability(int32_t in_index, double in_ratio, double in_probability, double in_cooltime,
                                  double in_duration, int32_t in_skill_index, const std::string& in_color) const {
  auto row = ability_manager::getInstance().get_data(in_index);
  if (!row) return "";
  std::string ratio = str_summon(in_index);
  // The summon text takes precedence over the passed ratio. Otherwise the id picks the format: 7
  // is shown as a plain number with the decimal conversion, 8 as a percentage.
  if (ratio.empty()) ratio = ability_manager::is_percent_ratio(in_index) ? percent(in_ratio) : one_decimal(in_ratio);
  std::string text = row->desc();
  // The cuts have to come before filling, because drop_slot finds its part by the placeholder
  // itself. Only negative values are cut; a cooltime of 0 is still shown.
  if (in_cooltime < 0) text = drop_slot(text, "{2}");
  if (in_duration < 0) text = drop_slot(text, "{3}");
  return fill_names(text, ratio, percent(in_probability), one_decimal(in_cooltime), one_decimal(in_duration), in_index,
                    in_skill_index, in_color);
}

std::string util_str::str_ability_minmax(int32_t in_index, double in_ratio_min, double in_ratio_max,
                                         double in_probability_min, double in_probability_max, double in_cooltime_min,
                                         double in_cooltime_max, double in_duration_min, double in_duration_max,
                                         int32_t in_skill_index) const {
  auto row = ability_manager::getInstance().get_data(in_index);
  if (!row) return "";
  std::string ratio = str_summon(in_index);
  if (ratio.empty()) {
    if (ability_manager::is_percent_ratio(in_index)) {
      // The ends are cut to whole percents before they are compared, so converted values of 12.2
      // and 12.9 give "12" and not "12~12".
      const std::string a = plain(std::trunc(util::util::convert_percent(in_ratio_min)));
      const std::string b = plain(std::trunc(util::util::convert_percent(in_ratio_max)));
      ratio = range(a, b, a == b);
    } else {
      // Plain ratios are compared and shown as passed, without truncation.
      ratio = range(plain(in_ratio_min), plain(in_ratio_max), in_ratio_min == in_ratio_max);
    }
  }
  return fill_names(
      row->desc(), ratio,
      range(percent(in_probability_min), percent(in_probability_max), in_probability_min == in_probability_max),
      range(one_decimal(in_cooltime_min), one_decimal(in_cooltime_max), in_cooltime_min == in_cooltime_max),
      range(one_decimal(in_duration_min), one_decimal(in_duration_max), in_duration_min == in_duration_max), in_index,
      in_skill_index, "");
}

}  // namespace vesk::logic::ability
