/*
 * Fills the record of one item kind in steps and answers lookups by id. load sets the index and
 * the ability candidates, load_stat the main range and load_add_stat the extra ones. The order
 * matters: both stat steps hand index_ to stat_range::make for its error text, and the extras are
 * compared with the main stat.
 */
#include "contents/equipment/logic/stat_obj/stat_obj_data.h"

#include <nlohmann/json.hpp>
#include <string>

#include "contents/equipment/logic/equipment_ability_data/equipment_ability_data.h"
#include "contents/equipment/logic/equipment_ability_detail_data/equipment_ability_detail_data.h"
#include "logic/util/util.h"

namespace vesk::contents::equipment::logic::stat_obj {

using logic_util = ::vesk::logic::util::util;

bool stat_obj_data::load(const nlohmann::json& in_record, const ability_tables& in_tables) {
  index_ = logic_util::get_int_value(in_record, "i", -1);
  grade_ = logic_util::get_int_value(in_record, "g", -1);
  const int32_t pool_index = logic_util::get_int_value(in_record, "o_i", -1);
  // A kind without a usable pool still loads: in a fresh record the ability list stays none and
  // both counts stay 0.
  if (pool_index < 0 || !in_tables.pool || !in_tables.detail) return true;
  const auto pool = in_tables.pool(pool_index);
  if (!pool || pool->ability_index_vec().empty()) return true;
  ability_count_min_ = 1;
  ability_count_max_ = pool->count_max();
  // From here the list exists even if no detail row resolves, so a reader has to expect an empty
  // list as well as none.
  ability_vec_.emplace();
  for (int32_t detail_index : pool->ability_index_vec()) {
    if (detail_index < 0) continue;
    const auto detail = in_tables.detail(detail_index);
    if (detail && detail->data()) ability_vec_->push_back(*detail->data());
  }
  return true;
}

bool stat_obj_data::load_stat(const nlohmann::json* in_record) {
  if (!in_record) return false;
  // A missing field falls back to -1, which make turns into no range; stat_ is then null although
  // the call returns true.
  stat_ = stat_range::make(index_, logic_util::get_int_value(*in_record, "s_i", -1),
                           logic_util::get_num_value(*in_record, "s_mi", -1),
                           logic_util::get_num_value(*in_record, "s_ma", -1));
  return true;
}

bool stat_obj_data::load_add_stat(const nlohmann::json* in_record, int32_t in_slot_count) {
  if (!in_record || in_slot_count < 1) return false;
  add_stat_count_min_ = logic_util::get_int_value(*in_record, "as_mn", -1);
  add_stat_count_max_ = logic_util::get_int_value(*in_record, "as_mx", -1);
  add_stat_vec_.emplace();
  for (int32_t slot = 1; slot <= in_slot_count; ++slot) {
    // Slot 2 reads "as2_i", "as2_mi" and "as2_ma".
    const std::string key = "as" + std::to_string(slot);
    auto range = stat_range::make(index_, logic_util::get_int_value(*in_record, key + "_i", -1),
                                  logic_util::get_num_value(*in_record, key + "_mi", -1),
                                  logic_util::get_num_value(*in_record, key + "_ma", -1));
    // Unfilled slots give no range, so the list can be shorter than in_slot_count. The counts
    // above stay as read; draw_count fits them to the list when a copy is rolled.
    if (!range || (stat_ && range->index() == stat_->index())) continue;
    add_stat_vec_->push_back(*range);
  }
  return true;
}

// The pointer leads into this record's own storage and holds until the ranges are loaded again.
const stat_obj_data::stat_range* stat_obj_data::get_stat_data(int32_t in_stat_id) const {
  if (stat_ && stat_->index() == in_stat_id) return stat_.get();
  if (add_stat_vec_)
    for (const auto& range : *add_stat_vec_)
      if (range.index() == in_stat_id) return &range;
  return nullptr;
}

const stat_obj_data::ability_range* stat_obj_data::get_ability_data(int32_t in_ability_id) const {
  if (ability_vec_)
    for (const auto& range : *ability_vec_)
      if (range.index() == in_ability_id) return &range;
  return nullptr;
}

}  // namespace vesk::contents::equipment::logic::stat_obj
