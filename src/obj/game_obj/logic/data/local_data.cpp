/*
 * Fills the field-object table on first use and answers lookups by position. The lookup checks the
 * index before it touches the table, so a negative one never starts a load.
 */
#include "obj/game_obj/logic/data/local_data.h"

#include <nlohmann/json.hpp>

#include "obj/game_obj/logic/data/game_obj_data.h"

namespace vesk::obj::game_obj::logic::data {

local_data& local_data::getInstance() {
  static local_data instance;
  return instance;
}

local_data::local_data() : local_data_abstract("game_obj local data", "game_object") {}

common_lib::data::data_struct::object_ptr local_data::make_data(const nlohmann::json& in_data) {
  // A null element marks a gap, so the rows after it keep their positions.
  if (!in_data.is_object()) return nullptr;
  auto record = std::make_shared<game_obj_data>();
  record->load(in_data);
  return record;
}

std::shared_ptr<game_obj_data> local_data::get_data_using_index(int32_t in_index) {
  if (in_index < 0) return nullptr;
  // The test is on size, so a table that is still empty after loading is tried again at the next
  // lookup.
  if (item_size() == 0) load_data();
  return local_data_abstract::get_data_using_index<game_obj_data>(in_index);
}

void local_data::clear() {
  data_.reset();
  remove_event_listeners();
}

}  // namespace vesk::obj::game_obj::logic::data
