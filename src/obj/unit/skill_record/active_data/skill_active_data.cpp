/*
 * Reads one row into the fields inherited from skill_action, which lets skill_data take them over
 * in one assignment; only the index belongs to this class and stays out of that copy.
 */
#include "obj/unit/skill_record/active_data/skill_active_data.h"

#include <nlohmann/json.hpp>

#include "logic/util/util.h"

namespace vesk::obj::unit::skill_record::active_data {

bool skill_active_data::load(const nlohmann::json& in_record) {
  // Tested before the first write, so a refused row keeps its defaults.
  if (!in_record.is_object()) return false;
  using ::vesk::logic::util::util;
  index_ = static_cast<uint32_t>(util::get_int_value(in_record, "i"));
  obj_filename_ = util::get_str_value(in_record, "f_n");
  // A lone dash in the table means no file, so readers need to test only for an empty name.
  if (obj_filename_ == "-") obj_filename_.clear();
  action_type_ = util::get_int_value(in_record, "at");
  object_type_ = util::get_int_value(in_record, "o_t");
  trigger_type_ = util::get_int_value(in_record, "tr_t");
  show_type_ = util::get_int_value(in_record, "sh_t");
  target_team_ = util::get_int_value(in_record, "t_tm");
  attribute_ = util::get_int_value(in_record, "att");
  offset_x_ = util::get_num_value(in_record, "o_x", 0);
  offset_y_ = util::get_num_value(in_record, "o_y", 0);
  position_ = util::get_int_value(in_record, "pos", 0);
  buff_index_ = util::get_int_value(in_record, "b_i");
  return true;
}

}  // namespace vesk::obj::unit::skill_record::active_data
