/*
 * Hands out animal records by index, building them on the first request. Both lookups run
 * ensure_loaded before they touch the base class's store. make_data turns rows into shared
 * animal_data objects, and load_merged then starts the loaders that add to them, so the animals
 * must be there first.
 */
#include "obj/animal/logic/data/local_data.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "obj/animal/logic/data/animal_active_local_data.h"
#include "obj/animal/logic/data/animal_buff_attack_local_data.h"
#include "obj/animal/logic/data/animal_buff_local_data.h"
#include "obj/animal/logic/data/animal_data.h"

namespace vesk::obj::animal::logic::data {

local_data& local_data::getInstance() {
  static local_data instance;
  return instance;
}

local_data::local_data() : local_data_on_demand("animal local data", "animal") {}

common_lib::data::data_struct::object_ptr local_data::make_data(const nlohmann::json& in_data) {
  // An element that is not an object gives no record; this check comes first because load's own
  // result is not looked at.
  if (!in_data.is_object()) return nullptr;
  auto record = std::make_shared<animal_data>();
  record->load(in_data);
  return record;
}

// The merging rows look their animals up through here while they load.
void local_data::load_merged() {
  animal_active_local_data::getInstance().load_data();
  animal_buff_local_data::getInstance().load_data();
  animal_buff_attack_local_data::getInstance().load_data();
}

std::shared_ptr<animal_data> local_data::get_data(int32_t in_index) {
  if (in_index < 0) return nullptr;
  ensure_loaded();
  return get_data_using_index<animal_data>(in_index);
}

std::vector<int32_t> local_data::index_vec() {
  ensure_loaded();
  auto out = local_data_abstract::index_vec();
  // Sorting makes the result ascending whatever order the base class returns.
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace vesk::obj::animal::logic::data
