/*
 * Turns pet numbers and table rows into display text by filling numbered places in patterns, some
 * from the language table and some fixed here. The small texts feed the larger ones: str_type
 * supplies str_range_type and str_info_etc, and str_full_name_count builds on str_full_name. Texts
 * are looked up at each call and not kept here. An unknown type, ticket or pet gives an empty
 * string, not an error.
 */
#include "obj/pet/logic/util/util_str.h"

#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "obj/pet/logic/data/local_data.h"
#include "obj/pet/logic/data/pet_data.h"
#include "obj/pet/logic/pet_enum.h"
#include "obj/unit/stat/stat_manager.h"
#include "obj/unit/stat/unit_base_stat.h"

namespace vesk::obj::pet::logic::util {

namespace {

namespace le = ::vesk::logic::lang;

std::string text(std::uint32_t in_key) { return le::lang_manager::getInstance().get_text(in_key); }

// The values are views, so they must live until the call returns. The temporary strings the
// callers pass do, since they last to the end of the full expression, and the result is a string
// of its own.
std::string fill(std::string_view in_pattern, std::initializer_list<std::string_view> in_values) {
  return le::lang_manager::fill(in_pattern, in_values);
}

}  // namespace

std::string util_str::str_star(int32_t in_star) const {
  return fill(text(le::lang_enum::STAR_COUNT), {std::to_string(in_star)});
}

// An unknown type gives an empty text, which the combined texts below then carry as an empty part.
std::string util_str::str_type(int32_t in_pet_type) const {
  switch (in_pet_type) {
    case pet_enum::TYPE_ATTACK:
      return text(le::lang_enum::PET_TYPE_ATTACK);
    case pet_enum::TYPE_MAGIC:
      return text(le::lang_enum::PET_TYPE_MAGIC);
    case pet_enum::TYPE_DEFENCE:
      return text(le::lang_enum::PET_TYPE_DEFENCE);
    case pet_enum::TYPE_SUB:
      return text(le::lang_enum::PET_TYPE_SUB);
    case pet_enum::TYPE_SUMMON:
      return text(le::lang_enum::PET_TYPE_SUMMON);
    case pet_enum::TYPE_SPECIAL:
      return text(le::lang_enum::PET_TYPE_SPECIAL);
    case pet_enum::TYPE_RACCOON:
      return RACCOON_TYPE;
    default:
      return {};
  }
}

std::string util_str::str_range_type(int32_t in_range, int32_t in_pet_type) const {
  // The pattern is fixed in code, so the range comes first in whatever language the two words are
  // in.
  return fill("{0} {1}", {unit::stat::stat_manager::getInstance().str_range(in_range), str_type(in_pet_type)});
}

std::string util_str::str_name(int32_t in_pet_index) const {
  // A negative index is not looked up and ends as an empty name, like a pet without a table row.
  const auto row = in_pet_index < 0 ? nullptr : data::local_data::getInstance().get_data_using_index(in_pet_index);
  return row ? row->name() : std::string();
}

std::string util_str::str_full_name(const std::string& in_job, const std::string& in_name) const {
  // Job Guard and name Bo give Guard 'Bo'.
  return fill("{0} '{1}'", {in_job, in_name});
}

std::string util_str::str_full_name_count(const std::string& in_job, const std::string& in_name,
                                          int32_t in_count) const {
  // Without duplicates the parentheses are dropped. With a count of 3 the inner fill puts 3 into
  // the language text, and the outer one sets that in parentheses after the full name.
  if (in_count <= 0) return str_full_name(in_job, in_name);
  return fill("{0}({1})", {str_full_name(in_job, in_name),
                           fill(text(le::lang_enum::PET_SAME_HAVE_COUNT), {std::to_string(in_count)})});
}

std::string util_str::str_info_etc(const data::pet_data* in_data) const {
  // Position and range come from the base stat, so a row without one has no profile to show.
  if (!in_data || !in_data->base_stat()) return {};
  const auto& stats = unit::stat::stat_manager::getInstance();
  const auto* base = in_data->base_stat();
  return fill("{0}/{1}/{2}",
              {stats.str_pos_type(base->pos_type()), stats.str_range(base->range()), str_type(in_data->type())});
}

std::string util_str::str_pick_type(int32_t in_pick_type) const {
  switch (in_pick_type) {
    case pet_enum::PICK_TYPE_CHOICE:
      return text(le::lang_enum::PET_PICK_CHOICE);
    case pet_enum::PICK_TYPE_CHOICE_NORMAL:
      // The two part tickets share one text and differ only in the star bounds, which come from
      // pet_enum, so the text follows a change there.
      return fill(text(le::lang_enum::PET_PICK_CHOICE_PART), {std::to_string(pet_enum::PICK_TYPE_NORMAL_STAR_MIN),
                                                              std::to_string(pet_enum::PICK_TYPE_NORMAL_STAR_MAX)});
    case pet_enum::PICK_TYPE_CHOICE_PREMIUM:
      return fill(text(le::lang_enum::PET_PICK_CHOICE_PART), {std::to_string(pet_enum::PICK_TYPE_PREMIUM_STAR_MIN),
                                                              std::to_string(pet_enum::PICK_TYPE_PREMIUM_STAR_MAX)});
    default:
      return {};
  }
}

}  // namespace vesk::obj::pet::logic::util
