/*
 * Reads and writes the party record through pet_party_info_manager, which holds both of its parts.
 * On load the current-party part goes in before the parties themselves.
 */
#include "obj/pet/logic/data/save_party_data.h"

#include <nlohmann/json.hpp>

#include "obj/pet/logic/party_info/pet_party_info_manager.h"

namespace vesk::obj::pet::logic::data {

save_party_data& save_party_data::getInstance() {
  static save_party_data instance;
  return instance;
}

save_party_data::save_party_data() : save_data_abstract(DATA_NAME) {}

bool save_party_data::set_info(const nlohmann::json& in_obj) {
  if (!in_obj.is_object()) return false;
  auto& parties = party_info::pet_party_info_manager::getInstance();
  const auto* etc = find_member(in_obj, KEY_ETC_INFO);
  const auto* info = find_member(in_obj, KEY_INFO);
  // Unlike the parties, a missing or null "e_i" is not handed over and counts as read.
  const bool etc_ok = !etc || etc->is_null() || parties.load_etc_info(etc);
  // The parties load even when missing: their defaults come back that way.
  const bool info_ok = parties.load_info(info) || !info;
  // Both loads have run by now, so a failure in one does not skip the other.
  return etc_ok && info_ok;
}

nlohmann::json save_party_data::make_info_obj() const {
  const auto& parties = party_info::pet_party_info_manager::getInstance();
  return nlohmann::json{{KEY_INFO, parties.save_info()}, {KEY_ETC_INFO, parties.save_etc_info()}};
}

}  // namespace vesk::obj::pet::logic::data
