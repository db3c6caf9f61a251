#pragma once
// PvP opponent copies: hands an opponent's document to the groups that take one and
// clears them again after the battle. Owned by save_data_manager.
#include <nlohmann/json_fwd.hpp>

namespace vesk::logic::save_data::util {

class util_pvp {
 public:
  // For every key present in the document, that group's set_info_enemy; missing keys
  // leave the group's enemy records as they were. False for a non-object document.
  bool set_enemy_info(const nlohmann::json& in_document);
  // Every group's reset_info_enemy in registry order; false for an empty registry.
  bool reset_enemy_info();
};

}  // namespace vesk::logic::save_data::util
