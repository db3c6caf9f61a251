/*
 * Supplies bullet-unit rows by index, loading the table on the first lookup and turning its
 * elements into bullet_unit_data records through make_data.
 */
#include "obj/bullet/logic/bullet_unit_data/local_data.h"

#include <nlohmann/json.hpp>

#include "obj/bullet/logic/bullet_unit_data/bullet_unit_data.h"

namespace vesk::obj::bullet::logic::bullet_unit_data {

local_data& local_data::getInstance() {
  static local_data instance;
  return instance;
}

local_data::local_data() : local_data_abstract("bullet_unit local data", "bullet_unit") {}

common_lib::data::data_struct::object_ptr local_data::make_data(const nlohmann::json& in_data) {
  // An element that isn't a JSON object yields no record, so load can look up keys freely.
  if (!in_data.is_object()) return nullptr;
  auto record = std::make_shared<bullet_unit_data>();
  record->load(in_data);
  return record;
}

std::shared_ptr<bullet_unit_data> local_data::get_data(int32_t in_index) {
  if (in_index < 0) return nullptr;
  // While the table holds no items, a lookup with a valid index tries the load again.
  if (item_size() == 0) load_data();
  return get_data_using_index<bullet_unit_data>(in_index);
}

void local_data::clear() {
  data_.reset();
  remove_event_listeners();
}

}  // namespace vesk::obj::bullet::logic::bullet_unit_data
