/*
 * Connects the pets' save document to pet_info_manager, which owns the records; nothing is stored
 * here. The player's pets travel both ways, an opponent's only inwards.
 */
#include "obj/pet/logic/data/save_data.h"

#include <nlohmann/json.hpp>

#include "obj/pet/logic/info/pet_info_manager.h"

namespace vesk::obj::pet::logic::data {

save_data& save_data::getInstance() {
  static save_data instance;
  return instance;
}

save_data::save_data() : save_data_abstract(DATA_NAME) {}

bool save_data::set_info(const nlohmann::json& in_obj) {
  if (in_obj.is_null()) return false;
  const auto* info = find_member(in_obj, KEY_INFO);
  // A missing or null "i" counts as success and leaves the owned pets as they are.
  return !info || info->is_null() || info::pet_info_manager::getInstance().load_info(info);
}

nlohmann::json save_data::make_info_obj() const {
  nlohmann::json obj = nlohmann::json::object();
  obj[KEY_INFO] = info::pet_info_manager::getInstance().save_info();
  return obj;
}

bool save_data::set_info_enemy(const nlohmann::json& in_obj) {
  // Past this check the answer is true, even if no opponent's pets were read.
  if (in_obj.is_null()) return false;
  (void)info::pet_info_manager::getInstance().load_info_enemy(find_member(in_obj, KEY_INFO));
  return true;
}

bool save_data::reset_info_enemy() { return info::pet_info_manager::getInstance().reset_enemy(); }

}  // namespace vesk::obj::pet::logic::data
