/*
 * Bridges the album's save group and the album manager, which holds the actual state. Loading
 * passes the "i" member to the manager and saving wraps the manager's output under the same key,
 * so nothing is kept here.
 */
#include "contents/equipment/logic/data/save_data_album.h"

#include <nlohmann/json.hpp>

#include "contents/equipment/logic/equipment_album_info/equipment_album_info_manager.h"

namespace vesk::contents::equipment::logic::data {

namespace {
equipment_album_info::equipment_album_info_manager& album() {
  return equipment_album_info::equipment_album_info_manager::getInstance();
}
}  // namespace

save_data_album& save_data_album::getInstance() {
  static save_data_album instance;
  return instance;
}

save_data_album::save_data_album() : save_data_abstract(DATA_NAME) {}

bool save_data_album::set_info(const nlohmann::json& in_obj) {
  if (!in_obj.is_object()) return false;
  const auto* info = find_member(in_obj, KEY_INFO);
  // A group without "i" counts as loaded and leaves the album as it was.
  return !info || album().load_info(info);
}

nlohmann::json save_data_album::make_info_obj() const { return nlohmann::json{{KEY_INFO, album().save_info()}}; }

bool save_data_album::set_info_enemy(const nlohmann::json& in_obj) {
  if (!in_obj.is_object()) return false;
  // Unlike the player's load, a missing "i" is passed on as null and the manager's answer is
  // returned.
  return album().load_info_enemy(find_member(in_obj, KEY_INFO));
}

bool save_data_album::reset_info_enemy() { return album().reset_enemy(); }

}  // namespace vesk::contents::equipment::logic::data
