/*
 * Reads "animal_buff_attack" rows and merges each into the animal record it names, so the animal
 * records must be loaded first.
 */
#include "obj/animal/logic/data/animal_buff_attack_local_data.h"

#include <nlohmann/json.hpp>

#include "logic/util/util.h"
#include "obj/animal/logic/data/animal_data.h"
#include "obj/animal/logic/util/animal_manager.h"

namespace vesk::obj::animal::logic::data {

animal_buff_attack_local_data& animal_buff_attack_local_data::getInstance() {
  static animal_buff_attack_local_data instance;
  return instance;
}

animal_buff_attack_local_data::animal_buff_attack_local_data()
    : local_data_abstract("animal_buff_attack_local_data", "animal_buff_attack") {}

// Returns null on every path because the values go into the animal's record and there is no object
// of its own to keep. A row whose index is missing (read as -1) or matches no record is dropped
// silently.
common_lib::data::data_struct::object_ptr animal_buff_attack_local_data::make_data(const nlohmann::json& in_data) {
  if (!in_data.is_object()) return nullptr;
  const int index = ::vesk::logic::util::util::get_int_value(in_data, KEY_ANIMAL_INDEX, -1);
  if (auto record = util::animal_manager::getInstance().get_data(index)) record->load_buff_attack_data(in_data);
  return nullptr;
}

}  // namespace vesk::obj::animal::logic::data
