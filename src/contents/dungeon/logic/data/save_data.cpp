/*
 * Carries the dungeon records between their save document and dungeon_info_manager, which owns
 * them; nothing is kept here.
 */
#include "contents/dungeon/logic/data/save_data.h"

#include <nlohmann/json.hpp>

#include "contents/dungeon/logic/dungeon_info_manager.h"

namespace vesk::contents::dungeon::logic::data {

save_data& save_data::getInstance() {
  static save_data instance;
  return instance;
}

save_data::save_data() : save_data_abstract(DATA_NAME) {}

bool save_data::set_info(const nlohmann::json& in_obj) {
  if (in_obj.is_null()) return false;
  const auto* info = find_member(in_obj, KEY_INFO);
  // A document without the member counts as loaded and leaves the records untouched; only a member
  // that is present can be refused by load_info.
  return !info || dungeon_info_manager::getInstance().load_info(info);
}

nlohmann::json save_data::make_info_obj() const {
  return nlohmann::json{{KEY_INFO, dungeon_info_manager::getInstance().save_info()}};
}

bool save_data::set_info_enemy(const nlohmann::json& in_obj) {
  if (in_obj.is_null()) return false;
  (void)dungeon_info_manager::getInstance().load_info_enemy(find_member(in_obj, KEY_INFO));
  // The answer of load_info_enemy is dropped, so only a null document is reported as refused.
  return true;
}

bool save_data::reset_info_enemy() { return dungeon_info_manager::getInstance().reset_enemy(); }

}  // namespace vesk::contents::dungeon::logic::data
