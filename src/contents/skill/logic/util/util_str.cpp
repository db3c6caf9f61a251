/*
 * Builds the player-facing skill texts by putting numbers and phrases into the placeholders of a
 * skill's description. Both other description methods end in str_desc_using_data, which takes the
 * ratio part from str_ratio and the target part from str_target_type. A missing record or an
 * unlisted target type yields an empty string, so callers need no error path.
 */
#include "contents/skill/logic/util/util_str.h"

#include "contents/skill/logic/info/skill_info.h"
#include "contents/skill/logic/info/skill_info_manager.h"
#include "contents/skill/logic/skill_manager.h"
#include "logic/game/UserCurrency.h"
#include "logic/lang/lang_manager.h"
#include "logic/util/util.h"
#include "obj/unit/data/unit_local_data.h"
#include "obj/unit/skill_record/skill_data.h"
#include "obj/unit/skill_record/skill_enum.h"
#include "obj/unit/skill_record/skill_hero_data/skill_hero_data.h"
#include "obj/unit/unit_enum.h"
#include "obj/unit/unit_manager.h"

namespace vesk::contents::skill::logic::util {

namespace {

using ::vesk::logic::game::UserCurrency;
using ::vesk::logic::lang::lang_manager;
using ::vesk::logic::util::util;

std::string percent(double in_v) { return UserCurrency::number_text(util::convert_percent(in_v)); }
std::string one_decimal(double in_v) { return UserCurrency::number_text(util::convert_decimal_point(in_v)); }

// Replaces the first occurrence and returns the text unchanged if the key is absent, so a
// description may leave out any placeholder. With key "{1}" and value "20", "{1} or {1}" becomes
// "20 or {1}".
std::string replace_first(std::string in_text, const std::string& in_key, const std::string& in_value) {
  const auto at = in_text.find(in_key);
  if (at != std::string::npos) in_text.replace(at, in_key.size(), in_value);
  return in_text;
}

const std::string& text(const char* in_key) { return lang_manager::getInstance().get_text_using_str(in_key); }

// Ties a skill to the unit whose five stat shares are shown in place of a single ratio. The unit
// index has meaning only together with the unit type: 18 as a game object is not monster 18.
struct summoned_kind {
  int32_t skill, unit_type, unit_index;
};
constexpr int32_t GAME_OBJ = obj::unit::unit_enum::UNIT_TYPE_GAME_OBJ;
constexpr int32_t MONSTER = obj::unit::unit_enum::UNIT_TYPE_MONSTER;
constexpr summoned_kind SUMMONED[] = {{24, GAME_OBJ, 0}, {30, GAME_OBJ, 1}, {31, MONSTER, 19},  {46, MONSTER, 62},
                                      {55, MONSTER, 16}, {62, MONSTER, 33}, {63, GAME_OBJ, 13}, {73, GAME_OBJ, 18}};

// The own key is used when the skill targets the caster's team, the other key in all remaining
// cases.
struct target_phrase {
  int32_t type;
  const char* own;
  const char* other;
};
// Types 3, 13, 17, 20 and 23 carry the same key twice because their wording does not depend on the
// team. Types missing from the table, such as 7 or 15, produce an empty phrase.
constexpr target_phrase PHRASES[] = {
    {0, "TARGET_TYPE_ALL", "TARGET_TYPE_MONSTER_ALL"},
    {1, "TARGET_TYPE_GROUND", "TARGET_TYPE_MONSTER_GROUND"},
    {2, "TARGET_TYPE_ONE", "TARGET_TYPE_MONSTER_ONE"},
    {3, "TARGET_TYPE_MYSELF", "TARGET_TYPE_MYSELF"},
    {4, "TARGET_TYPE_ALL_EXCEPT_ME", "TARGET_TYPE_MONSTER_ALL_EXCEPT_ME"},
    {5, "TARGET_TYPE_GROUND_SHORT", "TARGET_TYPE_MONSTER_GROUND_SHORT"},
    {6, "TARGET_TYPE_SKY", "TARGET_TYPE_MONSTER_SKY"},
    {13, "HERO", "HERO"},
    {14, "TARGET_TYPE_SHORT", "TARGET_TYPE_MONSTER_SHORT"},
    {16, "TARGET_TYPE_ALL_EXCEPT_BOSS", "TARGET_TYPE_MONSTER_ALL_EXCEPT_BOSS"},
    {17, "TARGET_TYPE_PET_SHORT_ATTACK_ONE", "TARGET_TYPE_PET_SHORT_ATTACK_ONE"},
    {20, "TARGET_TYPE_PET_SUMMON_ONE", "TARGET_TYPE_PET_SUMMON_ONE"},
    {23, "TARGET_TYPE_PET_RACCOON_TYPE", "TARGET_TYPE_PET_RACCOON_TYPE"},
};

}  // namespace

std::string util_str::str_name(int32_t in_skill_index) const {
  const auto row = skill_manager::getInstance().get_data(in_skill_index);
  return row ? row->name() : std::string();
}

// Needs both the record and the shop row. The numbers come from the learned skill if there is one
// and otherwise from the shop row, while the target type is taken from the shop row in both cases.
std::string util_str::str_desc_skill_hero(int32_t in_skill_index) const {
  auto& manager = skill_manager::getInstance();
  const auto row = manager.get_data(in_skill_index);
  const auto shop = manager.get_skill_hero_data_using_skill_index(in_skill_index);
  if (!row || !shop) return "";
  if (const auto learned = info::skill_info_manager::getInstance().get_info(in_skill_index))
    return str_desc_using_data(row.get(), learned->ratio(), learned->probability(), learned->cooltime(),
                               learned->duration(), shop->target_type());
  return str_desc_using_data(row.get(), shop->ratio(), shop->probability(), shop->cooltime(), shop->duration(),
                             shop->target_type());
}

// An index without a record passes a null pointer on, which str_desc_using_data answers with an
// empty string.
std::string util_str::str_desc(int32_t in_skill_index, double in_ratio, double in_probability, double in_cooltime,
                               double in_duration, int32_t in_target_type) const {
  if (in_skill_index < 0) return "";
  const auto row = skill_manager::getInstance().get_data(in_skill_index);
  return str_desc_using_data(row.get(), in_ratio, in_probability, in_cooltime, in_duration, in_target_type);
}

// The placeholders are filled one after another, and each pass searches the whole text again,
// including what earlier passes inserted. An inserted text must therefore not contain a later
// placeholder. A "{4}" in a description is not handled here and stays as written.
std::string util_str::str_desc_using_data(const ::vesk::obj::unit::skill_record::skill_data* in_data, double in_ratio,
                                          double in_probability, double in_cooltime, double in_duration,
                                          int32_t in_target_type) const {
  if (!in_data) return "";
  std::string out = in_data->desc();
  out = replace_first(out, "{0}", str_ratio(static_cast<int32_t>(in_data->index()), in_ratio));
  out = replace_first(out, "{1}", percent(in_probability));
  out = replace_first(out, "{2}", one_decimal(in_cooltime));
  out = replace_first(out, "{3}", one_decimal(in_duration));
  return replace_first(out, "{5}", str_target_type(in_target_type, in_data->target_team(), in_data->use_type()));
}

// For a skill in the summon table the passed ratio is ignored and the unit's own shares are
// listed: skill 46 reads monster 62. Other skills show the ratio as a percentage or a plain
// number, as is_percent_ratio decides.
std::string util_str::str_ratio(int32_t in_skill_index, double in_ratio) const {
  for (const auto& kind : SUMMONED) {
    if (kind.skill != in_skill_index) continue;
    const auto* unit = obj::unit::unit_manager::getInstance().get_unit_local_data(kind.unit_type, kind.unit_index);
    // Without unit data the loop ends and the text falls back to the passed ratio.
    if (!unit) break;
    // The order of the values is fixed by the placeholders of the language text: attack, defence,
    // skill attack, skill defence, hp. Swapping two of them would label the numbers wrongly.
    return lang_manager::fill(text("SUMMON_RATIO"), {percent(unit->attack_ratio()), percent(unit->defence_ratio()),
                                                     percent(unit->skill_attack_ratio()),
                                                     percent(unit->skill_defence_ratio()), percent(unit->hp_ratio())});
  }
  if (!skill_manager::getInstance().is_percent_ratio(in_skill_index)) return UserCurrency::number_text(in_ratio);
  return percent(in_ratio);
}

// Joins label, number and unit, with no space before the unit. The seconds are not put through
// one_decimal here, unlike the cooltime inside a description.
std::string util_str::str_cooltime(double in_seconds) const {
  return lang_manager::fill("{0} {1}{2}",
                            {text("COOLTIME"), UserCurrency::number_text(in_seconds), text("TIME_SEC_BRIEF")});
}

// A passive skill is worded as targeting the own team whatever its record says: type 0 with
// another team gives TARGET_TYPE_ALL when passive and TARGET_TYPE_MONSTER_ALL otherwise.
std::string util_str::str_target_type(int32_t in_target_type, int32_t in_target_team, int32_t in_use_type) const {
  const int32_t team = in_use_type == ::vesk::obj::unit::skill_record::skill_enum::USE_TYPE_PASSIVE
                           ? ::vesk::obj::unit::skill_record::skill_enum::TARGET_TEAM_MY
                           : in_target_team;
  for (const auto& phrase : PHRASES)
    if (phrase.type == in_target_type)
      return text(team == ::vesk::obj::unit::skill_record::skill_enum::TARGET_TEAM_MY ? phrase.own : phrase.other);
  return "";
}

}  // namespace vesk::contents::skill::logic::util
