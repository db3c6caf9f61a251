/*
 * Fills one ability table row from a JSON record, passing its description through the language
 * manager.
 */
#include "logic/ability/ability_data.h"

#include <nlohmann/json.hpp>

#include "logic/lang/lang_manager.h"
#include "logic/util/util.h"

namespace vesk::logic::ability {

bool ability_data::load(const nlohmann::json& in_record) {
  // A record that is not an object leaves the row's fields unchanged.
  if (!in_record.is_object()) return false;
  using util::util;
  index_ = util::get_int_value(in_record, "i", -1);
  desc_ = lang::lang_manager::getInstance().get_text_using_str(util::get_str_value(in_record, "d"));
  is_global_buff_ = util::get_num_value(in_record, "g_b", 0) != 0;
  effect_type_ = util::get_int_value(in_record, "e_t", 0);
  return true;
}

}  // namespace vesk::logic::ability
