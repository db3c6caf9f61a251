/*
 * Merges special-ability rows into pet records that another table holds. For a row, make_data
 * finds the pet by index and lets its record absorb the contents, so the pet must be findable by
 * then.
 */
#include "obj/pet/logic/data/pet_special_ability_local_data.h"

#include <nlohmann/json.hpp>

#include "logic/util/util.h"
#include "obj/pet/logic/data/local_data.h"
#include "obj/pet/logic/data/pet_data.h"

namespace vesk::obj::pet::logic::data {

pet_special_ability_local_data& pet_special_ability_local_data::getInstance() {
  static pet_special_ability_local_data instance;
  return instance;
}

pet_special_ability_local_data::pet_special_ability_local_data()
    : local_data_abstract("pet_speical_ability_local_data", "pet_special_ability") {}

common_lib::data::data_struct::object_ptr pet_special_ability_local_data::make_data(const nlohmann::json& in_data) {
  if (!in_data.is_object()) return nullptr;
  const int32_t pet_index = ::vesk::logic::util::util::get_int_value(in_data, KEY_PET_INDEX, -1);
  if (auto record = local_data::getInstance().get_data_using_index(pet_index)) record->load_special_ability(in_data);
  // Null even after a merge: the pet's record already carries the result.
  return nullptr;
}

}  // namespace vesk::obj::pet::logic::data
