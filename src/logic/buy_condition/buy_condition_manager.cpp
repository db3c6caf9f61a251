/*
 * Decides whether purchase conditions are met by comparing live counts from the rebirth and
 * dungeon services with a threshold. The list check hands each entry to the single-record check,
 * which unpacks type and count for is_enough_condition, and that asks get_current_count. The text
 * methods are separate: they fill placeholders in a localized string and check nothing.
 */
#include "logic/buy_condition/buy_condition_manager.h"

#include "common_lib/stage/stage_enum.h"
#include "conf.h"
#include "logic/buy_condition/buy_condition_data.h"
#include "logic/buy_condition/buy_condition_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/dungeon_service.h"
#include "logic/services/rebirth_service.h"
#include "logic/services/registry.h"

namespace vesk::logic::buy_condition {

namespace {

// Works on its own copy, fills just the leftmost match and returns the text unchanged when the key
// is absent.
std::string replace_first(std::string in_text, const std::string& in_key, const std::string& in_value) {
  auto at = in_text.find(in_key);
  if (at != std::string::npos) in_text.replace(at, in_key.size(), in_value);
  return in_text;
}

int32_t best_stage(int32_t in_dungeon) { return services::dungeons().get_max_stage_all_time(in_dungeon); }

}  // namespace

buy_condition_manager& buy_condition_manager::getInstance() {
  static buy_condition_manager instance;
  return instance;
}

int32_t buy_condition_manager::get_current_count(int32_t in_type) const {
  switch (in_type) {
    case buy_condition_enum::TYPE_REBIRTH:
      return services::rebirth().rebirth_count();
    case buy_condition_enum::TYPE_STORY_MODE_CLEAR:
      return best_stage(common_lib::stage::stage_enum::ID_DUNGEON_STORY);
    case buy_condition_enum::TYPE_INFINITY_MODE_CLEAR:
      return best_stage(common_lib::stage::stage_enum::ID_DUNGEON_INFINITY);
    default:
      return -1;
  }
}

bool buy_condition_manager::is_enough_condition(int32_t in_type, int32_t in_count) const {
  if (conf::is_test()) return true;
  // Without this check a negative kind would get the count -1 and pass a negative threshold.
  if (in_type < 0) return false;
  const int32_t current = get_current_count(in_type);
  // With threshold 100, best stage 100 fails and 101 passes; with a rebirth threshold of 5, five
  // rebirths are enough.
  if (in_type == buy_condition_enum::TYPE_STORY_MODE_CLEAR || in_type == buy_condition_enum::TYPE_INFINITY_MODE_CLEAR)
    return current > in_count;
  return current >= in_count;
}

bool buy_condition_manager::is_enough_condition_using_data(const buy_condition_data* in_data) const {
  return in_data && is_enough_condition(in_data->type(), in_data->count());
}

// A missing or empty list counts as met. Null entries are skipped here, because the single-record
// check answers false for null and would fail the whole list.
bool buy_condition_manager::is_enough_condition_using_vec(
    const std::vector<std::shared_ptr<buy_condition_data>>* in_vec) const {
  if (conf::is_test() || !in_vec) return true;
  for (const auto& c : *in_vec)
    if (c && !is_enough_condition_using_data(c.get())) return false;
  return true;
}

std::string buy_condition_manager::str_condition(int32_t in_type, int32_t in_count) const {
  static constexpr const char* keys[] = {"CONDITION_REBIRTH", "CONDITION_STAGE_CLEAR", "CONDITION_INFINITY_CLEAR",
                                         "CONDITION_INFINITY_TOWER_CLEAR"};
  // The kind indexes keys, so this bound must change together with the array.
  if (in_type < 0 || in_type > 3) return "";
  return replace_first(lang::lang_manager::getInstance().get_text_using_str(keys[in_type]), "{0}",
                       std::to_string(in_count));
}

std::string buy_condition_manager::str_condition_full(int32_t in_type, int32_t in_current_count,
                                                      int32_t in_count) const {
  // For a condition text T, current 3 and count 5 this gives "T(3/5)"; the current count comes
  // from the caller and is not looked up.
  std::string text = replace_first("{0}({1}/{2})", "{0}", str_condition(in_type, in_count));
  text = replace_first(text, "{1}", std::to_string(in_current_count));
  return replace_first(text, "{2}", std::to_string(in_count));
}

}  // namespace vesk::logic::buy_condition
