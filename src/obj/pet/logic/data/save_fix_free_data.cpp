/*
 * Passes the pick counters between their save document and pet_fix_free_info_manager, which holds
 * them; nothing is cached here.
 */
#include "obj/pet/logic/data/save_fix_free_data.h"

#include <nlohmann/json.hpp>

#include "obj/pet/logic/pet_fix_free/pet_fix_free_info_manager.h"

namespace vesk::obj::pet::logic::data {

save_fix_free_data& save_fix_free_data::getInstance() {
  static save_fix_free_data instance;
  return instance;
}

save_fix_free_data::save_fix_free_data() : save_data_abstract(DATA_NAME) {}

bool save_fix_free_data::set_info(const nlohmann::json& in_obj) {
  if (!in_obj.is_object()) return false;
  const auto* found = find_member(in_obj, KEY_INFO);
  // Without "i", or with a null one, the load succeeds and the manager is not called, so its
  // counters stay unchanged.
  return !found || found->is_null() || pet_fix_free::pet_fix_free_info_manager::getInstance().load_info(found);
}

nlohmann::json save_fix_free_data::make_info_obj() const {
  return nlohmann::json{{KEY_INFO, pet_fix_free::pet_fix_free_info_manager::getInstance().save_info()}};
}

}  // namespace vesk::obj::pet::logic::data
