/*
 * Reads one item record in two steps: the base class takes the shared stat fields and ability
 * candidates, naming the two equipment ability tables they come from, then the item's own five
 * fields are added.
 */
#include "contents/equipment/logic/data/equipment_data.h"

#include <nlohmann/json.hpp>

#include "contents/equipment/logic/equipment_ability_data/local_data.h"
#include "contents/equipment/logic/equipment_ability_detail_data/local_data.h"
#include "logic/util/util.h"

namespace vesk::contents::equipment::logic::data {

using vesk::logic::util::util;

bool equipment_data::load(const nlohmann::json& in_record) {
  stat_obj_data::load(in_record,
                      tables_of<equipment_ability_data::local_data, equipment_ability_detail_data::local_data>());
  base_index_ = util::get_int_value(in_record, "ba_i", -1);
  // Missing flags read false, so a record has to opt in with "p_e" before the pick queries of the
  // item table return it.
  pick_enable_ = util::get_bool_value(in_record, "p_e", false);
  is_unique_ = util::get_bool_value(in_record, "i_u", false);
  unit_type_ = util::get_int_value(in_record, "u_t", -1);
  equipment_sub_index_ = util::get_int_value(in_record, "e_s_i", -1);
  return true;
}

}  // namespace vesk::contents::equipment::logic::data
