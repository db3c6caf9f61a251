/*
 * Turns the rows of the part table into shared records and serves them by index, loading the table
 * on demand.
 */
#include "obj/monster_big/logic/part/data/local_data.h"

#include <nlohmann/json.hpp>

#include "obj/monster_big/logic/part/data/monster_big_obj_data.h"

namespace vesk::obj::monster_big::logic::part::data {

local_data& local_data::getInstance() {
  static local_data instance;
  return instance;
}

local_data::local_data() : local_data_on_demand("monster_big_obj local data", "monster_big_obj") {}

common_lib::data::data_struct::object_ptr local_data::make_data(const nlohmann::json& in_data) {
  // A null result stands for an element that is not an object; load makes the same check, so its
  // result is not needed here.
  if (!in_data.is_object()) return nullptr;
  auto record = std::make_shared<monster_big_obj_data>();
  record->load(in_data);
  return record;
}

std::shared_ptr<monster_big_obj_data> local_data::get_data(int32_t in_index) {
  // Rejected before ensure_loaded, so a negative index never triggers the load.
  if (in_index < 0) return nullptr;
  ensure_loaded();
  return get_data_using_index<monster_big_obj_data>(in_index);
}

}  // namespace vesk::obj::monster_big::logic::part::data
