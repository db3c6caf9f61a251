/*
 * Turns each record of the ability table into an ability_data row for the base class, which stores
 * the rows, and gives typed access to them by id.
 */
#include "logic/ability/local_data.h"

#include <nlohmann/json.hpp>

#include "logic/ability/ability_data.h"

namespace vesk::logic::ability {

local_data& local_data::getInstance() {
  static local_data instance;
  return instance;
}

local_data::local_data() : local_data_abstract("ability local data", "ability") {}

common_lib::data::data_struct::object_ptr local_data::make_data(const nlohmann::json& in_data) {
  auto row = std::make_shared<ability_data>();
  // A record that the row refuses becomes a null object instead of a half-filled row.
  if (!row->load(in_data)) return nullptr;
  return row;
}

std::shared_ptr<ability_data> local_data::get_data_using_index(int32_t in_index) const {
  if (in_index < 0) return nullptr;
  return local_data_abstract::get_data_using_index<ability_data>(in_index);
}

void local_data::clear() {
  data_.reset();
  remove_event_listeners();
}

}  // namespace vesk::logic::ability
