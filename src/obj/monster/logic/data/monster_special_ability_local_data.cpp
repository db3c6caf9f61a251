/*
 * Merges each special-ability row into the monster record it names, found through monster_manager,
 * so the monster records must exist before these rows are read.
 */
#include "obj/monster/logic/data/monster_special_ability_local_data.h"

#include <nlohmann/json.hpp>

#include "logic/util/util.h"
#include "obj/monster/logic/data/monster_data.h"
#include "obj/monster/logic/util/monster_manager.h"

namespace vesk::obj::monster::logic::data {

monster_special_ability_local_data& monster_special_ability_local_data::getInstance() {
  static monster_special_ability_local_data instance;
  return instance;
}

monster_special_ability_local_data::monster_special_ability_local_data()
    : local_data_abstract("monster special ability local data", "monster_special_ability") {}

common_lib::data::data_struct::object_ptr monster_special_ability_local_data::make_data(const nlohmann::json& in_data) {
  if (!in_data.is_object()) return nullptr;
  const int monster_index = ::vesk::logic::util::util::get_int_value(in_data, KEY_MONSTER_INDEX, -1);
  // A row whose monster is not found is skipped without an error.
  if (auto record = ::vesk::obj::monster::logic::util::monster_manager::getInstance().get_data(monster_index))
    record->load_special_ability(in_data);
  // Null is the normal result here, also after a successful merge, because the abilities now live
  // in the monster's record.
  return nullptr;
}

}  // namespace vesk::obj::monster::logic::data
