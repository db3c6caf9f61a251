/*
 * Builds one equipment_album_data record from each JSON row it is handed and looks records up by
 * position through the base loader, from a single instance that joins the reset registry the first
 * time it is requested.
 */
#include "contents/equipment/logic/equipment_album_data/local_data.h"

#include <nlohmann/json.hpp>

#include "contents/equipment/logic/equipment_album_data/equipment_album_data.h"
#include "platform/core/reset_registry.h"

namespace vesk::contents::equipment::logic::equipment_album_data {

local_data& local_data::getInstance() {
  static local_data instance;
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

local_data::local_data() : local_data_abstract("equipment album local data", "equipment_album") {}

common_lib::data::data_struct::object_ptr local_data::make_data(const nlohmann::json& in_data) {
  auto record = std::make_shared<equipment_album_data>();
  // A row that fails to load yields null instead of a partly filled record.
  if (!record->load(in_data)) return nullptr;
  return record;
}

std::shared_ptr<equipment_album_data> local_data::get_data_using_index(int32_t in_index) const {
  if (in_index < 0) return nullptr;
  return local_data_abstract::get_data_using_index<equipment_album_data>(in_index);
}

void local_data::clear() {
  data_.reset();
  remove_event_listeners();
}

}  // namespace vesk::contents::equipment::logic::equipment_album_data
