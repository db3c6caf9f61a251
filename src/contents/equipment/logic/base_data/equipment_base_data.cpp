/*
 * Fills one record from its JSON object and resolves the name's text key during the load, so
 * name() later returns stored text without another lookup.
 */
#include "contents/equipment/logic/base_data/equipment_base_data.h"

#include <nlohmann/json.hpp>

#include "logic/lang/lang_manager.h"
#include "logic/util/util.h"

namespace vesk::contents::equipment::logic::base_data {

using vesk::logic::util::util;

bool equipment_base_data::load(const nlohmann::json& in_record) {
  if (!in_record.is_object()) return false;
  const int32_t index = util::get_int_value(in_record, "i", 0);
  // Clamped before the cast, because a negative number would wrap: -1 would become 4294967295
  // instead of 0.
  index_ = index < 0 ? 0 : static_cast<uint32_t>(index);
  name_sub_type_ = util::get_int_value(in_record, "n_s_t", 0);
  type_ = util::get_int_value(in_record, "t", 0);
  dress_index_ = util::get_int_value(in_record, "d_i", 0);
  const std::string key = util::get_str_value(in_record, "n");
  name_ = key.empty() ? std::string() : vesk::logic::lang::lang_manager::getInstance().get_text_using_str(key);
  return true;
}

}  // namespace vesk::contents::equipment::logic::base_data
