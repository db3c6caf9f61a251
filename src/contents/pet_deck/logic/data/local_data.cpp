/*
 * Serves pet deck records from a table loaded on demand: the lookups call ensure_loaded() first,
 * and make_data() turns a json row into a record.
 */
#include "contents/pet_deck/logic/data/local_data.h"

#include <nlohmann/json.hpp>

#include "contents/pet_deck/logic/data/pet_deck_data.h"

namespace vesk::contents::pet_deck::logic::data {

local_data& local_data::getInstance() {
  static local_data instance;
  return instance;
}

local_data::local_data() : local_data_on_demand("pet deck local data", "pet_deck") {}

common_lib::data::data_struct::object_ptr local_data::make_data(const nlohmann::json& in_data) {
  if (in_data.is_null()) return nullptr;
  auto record = std::make_shared<pet_deck_data>();
  // The result can be ignored: load() returns false only for a null row, which was turned away
  // above.
  record->load(in_data);
  return record;
}

std::shared_ptr<pet_deck_data> local_data::get_data_using_index(int32_t in_index) {
  // Checked before ensure_loaded(), so a negative index doesn't trigger the load.
  if (in_index < 0) return nullptr;
  ensure_loaded();
  return local_data_abstract::get_data_using_index<pet_deck_data>(in_index);
}

std::vector<int32_t> local_data::all_index_vec() {
  ensure_loaded();
  return index_vec();
}

}  // namespace vesk::contents::pet_deck::logic::data
