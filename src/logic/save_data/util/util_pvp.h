#pragma once
// PvP opponent copies: hands an opponent's document to the groups that take one and
// clears them again after the battle. Owned by save_data_manager.
#include <nlohmann/json_fwd.hpp>

namespace vesk::logic::save_data::util {

class util_pvp {
 public:
  // The groups that keep an opponent copy, in save list order.
  static constexpr const char* ENEMY_GROUPS[] = {
      "dungeon",   "equip_ring", "equip_armor", "equip_shield", "equip_weapon", "hero",   "equip_set",  "skill",
      "skill_set", "pet_v2",     "pet_deck",    "artifact",     "ring_pet",     "animal", "equip_album"};

  // For every key present in the document, that group's set_info_enemy; missing keys
  // leave the group's enemy records as they were. False for a non-object document, and
  // false with every copy reset when a group that keeps a copy throws or refuses records
  // it was given (a group object without records gives nothing to copy and is no error).
  bool set_enemy_info(const nlohmann::json& in_document);
  // Every group's reset_info_enemy in registry order; false for an empty registry.
  bool reset_enemy_info();
};

}  // namespace vesk::logic::save_data::util
