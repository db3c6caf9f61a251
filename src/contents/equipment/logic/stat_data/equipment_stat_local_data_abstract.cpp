/*
 * Reads stat range records into items that already exist: each record's "e_i" finds the item,
 * which then takes its main range and its extra candidates from the same JSON object.
 */
#include "contents/equipment/logic/stat_data/equipment_stat_local_data_abstract.h"

#include <nlohmann/json.hpp>

#include "contents/equipment/logic/data/equipment_data.h"
#include "contents/equipment/logic/data/local_data.h"
#include "logic/util/util.h"

namespace vesk::contents::equipment::logic::stat_data {

equipment_stat_local_data_abstract::equipment_stat_local_data_abstract(std::string in_tag, std::string in_filename,
                                                                       int32_t in_slot_count)
    : local_data_abstract(std::move(in_tag), std::move(in_filename)), slot_count_(in_slot_count) {}

common_lib::data::data_struct::object_ptr equipment_stat_local_data_abstract::make_data(const nlohmann::json& in_data) {
  if (!in_data.is_object()) return nullptr;
  // A record without "e_i" asks for item -1, and one whose item is not found is skipped without
  // stopping the load.
  auto record = data::local_data::getInstance().get_data(vesk::logic::util::util::get_int_value(in_data, "e_i", -1));
  if (!record) return nullptr;
  // The main range first: the extra candidates leave out its id.
  record->load_stat(&in_data);
  record->load_add_stat(&in_data, slot_count_);
  // Null is returned after a successful fill too, so it does not signal a bad record here.
  return nullptr;
}

void equipment_stat_local_data_abstract::clear() {
  data_.reset();
  remove_event_listeners();
}

}  // namespace vesk::contents::equipment::logic::stat_data
