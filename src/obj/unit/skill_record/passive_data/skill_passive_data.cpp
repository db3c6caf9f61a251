/*
 * Reads the ability and the slot switch that skill_data copies into skills of the passive use
 * type.
 */
#include "obj/unit/skill_record/passive_data/skill_passive_data.h"

#include <nlohmann/json.hpp>

#include "logic/util/util.h"

namespace vesk::obj::unit::skill_record::passive_data {

bool skill_passive_data::load(const nlohmann::json& in_record) {
  if (!in_record.is_object()) return false;
  using ::vesk::logic::util::util;
  index_ = static_cast<uint32_t>(util::get_int_value(in_record, "i"));
  ability_index_ = util::get_int_value(in_record, "a_i");
  // The table holds this switch as a number: 0 is off, any other value is on.
  is_passive_slot_only_ = util::get_num_value(in_record, "o_p", 0) != 0;
  return true;
}

}  // namespace vesk::obj::unit::skill_record::passive_data
