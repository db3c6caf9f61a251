/*
 * Serves part records from a table that is read on first use, with loaded_ deciding whether a
 * lookup still has to read it.
 */
#include "obj/monster_big_obj/logic/data/local_data.h"

#include <nlohmann/json.hpp>

#include "obj/monster_big_obj/logic/data/monster_big_obj_data.h"

namespace vesk::obj::monster_big_obj::logic::data {

local_data& local_data::getInstance() {
  static local_data instance;
  return instance;
}

local_data::local_data() : local_data_abstract("monster_big_obj local data", "monster_big_obj") {}

common_lib::data::data_struct::object_ptr local_data::make_data(const nlohmann::json& in_data) {
  if (!in_data.is_object()) return nullptr;
  auto record = std::make_shared<monster_big_obj_data>();
  record->load(in_data);
  return record;
}

std::shared_ptr<monster_big_obj_data> local_data::get_data(int32_t in_index) {
  if (in_index < 0) return nullptr;
  if (!loaded_) {
    // Set before the load, so a load that fails is not tried again by later lookups; clear() lifts
    // that.
    loaded_ = true;
    load_data();
  }
  return get_data_using_index<monster_big_obj_data>(in_index);
}

bool local_data::load_text(std::string_view in_text) {
  // Set whatever the parse result, so a rejected text does not bring in the embedded table at the
  // next lookup either.
  loaded_ = true;
  return local_data_abstract::load_text(in_text);
}

void local_data::clear() {
  loaded_ = false;
  data_.reset();
  remove_event_listeners();
}

}  // namespace vesk::obj::monster_big_obj::logic::data
