/*
 * Turns the table's JSON row into a tap_dragon_data and serves it from one shared instance, with
 * loading left to the base class.
 */
#include "obj/tap_dragon/logic/data/local_data.h"

#include <nlohmann/json.hpp>

#include "obj/tap_dragon/logic/data/tap_dragon_data.h"

namespace vesk::obj::tap_dragon::logic::data {

local_data& local_data::getInstance() {
  static local_data instance;
  return instance;
}

local_data::local_data() : local_data_abstract("tap dragon local data", "tap_dragon") {}

common_lib::data::data_struct::object_ptr local_data::make_data(const nlohmann::json& in_data) {
  // A row that is not an object yields null instead of a half-filled record.
  if (!in_data.is_object()) return nullptr;
  auto record = std::make_shared<tap_dragon_data>();
  record->load(in_data);
  return record;
}

std::shared_ptr<tap_dragon_data> local_data::get_data() const { return get_data_using_index<tap_dragon_data>(0); }

void local_data::clear() {
  // Records already handed out survive, being shared pointers.
  data_.reset();
  remove_event_listeners();
}

}  // namespace vesk::obj::tap_dragon::logic::data
