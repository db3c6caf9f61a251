/*
 * Holds the "skill_monster" table as a single shared instance, turning each record into a row and
 * handing rows out by index as shared pointers.
 */
#include "obj/unit/skill_record/skill_monster_data/local_data.h"

#include <nlohmann/json.hpp>

#include "obj/unit/skill_record/skill_monster_data/skill_monster_data.h"

namespace vesk::obj::unit::skill_record::skill_monster_data {

local_data& local_data::getInstance() {
  static local_data instance;
  return instance;
}

local_data::local_data() : local_data_abstract("skill_mosnter local data", "skill_monster") {}

common_lib::data::data_struct::object_ptr local_data::make_data(const nlohmann::json& in_data) {
  // The record is kept even when its own load reports a failure.
  auto row = std::make_shared<skill_monster_data>();
  // A record that is not an object gives a row with its default values, index -1 among them.
  row->load(in_data);
  return row;
}

std::shared_ptr<skill_monster_data> local_data::get_data_using_index(int32_t in_index) const {
  // Negative indexes mean "no row" and never reach the table.
  if (in_index < 0) return nullptr;
  return local_data_abstract::get_data_using_index<skill_monster_data>(in_index);
}

void local_data::clear() {
  // A row that a caller still holds stays alive through its own shared pointer.
  data_.reset();
  remove_event_listeners();
}

}  // namespace vesk::obj::unit::skill_record::skill_monster_data
