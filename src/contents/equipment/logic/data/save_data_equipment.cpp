/*
 * Moves the inventory between the save document and equipment_info_manager. The four item groups
 * share one implementation and differ only in data name and the type number given to the base
 * constructor, which picks the manager's bucket for load, save and the opponent's copy. The
 * capacity group stands apart, as it stores one number and has no type.
 */
#include "contents/equipment/logic/data/save_data_equipment.h"

#include <nlohmann/json.hpp>

#include "common_lib/save_data/record_reader.h"
#include "contents/equipment/logic/equipment_enum.h"
#include "contents/equipment/logic/info/equipment_info_manager.h"
#include "logic/log/log.h"

namespace vesk::contents::equipment::logic::data {

using info::equipment_info_manager;

save_data_equipment_abstract::save_data_equipment_abstract(const char* in_data_name, int32_t in_type)
    : save_data_abstract(in_data_name), type_(in_type) {}

bool save_data_equipment_abstract::set_info(const nlohmann::json& in_obj) {
  if (!in_obj.is_object()) return false;
  const auto* bucket = find_member(in_obj, KEY_INFO);
  // The missing key short-circuits to success; the trace below is written whether or not the
  // bucket loaded.
  const bool ok = !bucket || equipment_info_manager::getInstance().load_info(type_, bucket);
  vesk::logic::log::log::getInstance().print_trace(data_name(), "load");
  return ok;
}

nlohmann::json save_data_equipment_abstract::make_info_obj() const {
  vesk::logic::log::log::getInstance().print_trace(data_name(), "save");
  return nlohmann::json{{KEY_INFO, equipment_info_manager::getInstance().save_info(type_)}};
}

// The opponent's bucket is separate from the player's but chosen by the same type. A missing "i"
// goes to the manager as null instead of being skipped here.
bool save_data_equipment_abstract::set_info_enemy(const nlohmann::json& in_obj) {
  if (!in_obj.is_object()) return false;
  return equipment_info_manager::getInstance().load_info_enemy(type_, find_member(in_obj, KEY_INFO));
}

bool save_data_equipment_abstract::reset_info_enemy() {
  return equipment_info_manager::getInstance().reset_enemy(type_);
}

// Each group is a function-local static, built on the first call, so its constructor does not
// depend on the initialisation order of other source files.
save_data_weapon& save_data_weapon::getInstance() {
  static save_data_weapon instance;
  return instance;
}
save_data_weapon::save_data_weapon() : save_data_equipment_abstract(DATA_NAME, equipment_enum::TYPE_WEAPON) {}

save_data_shield& save_data_shield::getInstance() {
  static save_data_shield instance;
  return instance;
}
save_data_shield::save_data_shield() : save_data_equipment_abstract(DATA_NAME, equipment_enum::TYPE_SHIELD) {}

save_data_ring& save_data_ring::getInstance() {
  static save_data_ring instance;
  return instance;
}
save_data_ring::save_data_ring() : save_data_equipment_abstract(DATA_NAME, equipment_enum::TYPE_RING) {}

save_data_armor& save_data_armor::getInstance() {
  static save_data_armor instance;
  return instance;
}
save_data_armor::save_data_armor() : save_data_equipment_abstract(DATA_NAME, equipment_enum::TYPE_ARMOR) {}

save_data_etc& save_data_etc::getInstance() {
  static save_data_etc instance;
  return instance;
}

// Derives from save_data_abstract directly, because the shared base would need an equipment type
// to choose a bucket.
save_data_etc::save_data_etc() : save_data_abstract(DATA_NAME) {}

bool save_data_etc::set_info(const nlohmann::json& in_obj) {
  if (!in_obj.is_object()) return false;
  common_lib::save_data::record_reader reader(in_obj);
  const int32_t count = reader.get_int(KEY_MAX_COUNT, equipment_enum::DEFAULT_MAX_COUNT);
  // Checked before the manager is called, so a failed read leaves the capacity unchanged.
  if (!reader.ok()) return false;
  (void)equipment_info_manager::getInstance().set_max_count(count, false);
  // A count the manager turns down is no load failure: a stored 50 keeps the current capacity and
  // still returns true.
  return true;
}

nlohmann::json save_data_etc::make_info_obj() const {
  return nlohmann::json{{KEY_MAX_COUNT, equipment_info_manager::getInstance().max_count()}};
}

}  // namespace vesk::contents::equipment::logic::data
