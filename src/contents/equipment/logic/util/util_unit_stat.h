#pragma once
// What worn equipment adds to a stat build: the summed stats of the items a slot holder
// holds (a heroine's loadout, a pet's ring), the abilities of those items and, for the
// heroine, of the item sets they complete. Reads the loadouts and the inventory (the opponent's copies for side 2);
// while a PvP dungeon is shown, items PvP refuses count as not worn. Stateless.
#include <cstdint>
#include <map>
#include <optional>

namespace vesk::logic::ability {
class ability_container;
}
namespace vesk::obj::unit::info {
class unit_equipment_info;
}

namespace vesk::contents::equipment::logic::util {

class util_unit_stat {
 public:
  static constexpr int32_t TEAM_ENEMY = 2;

  // Each stat of the worn items, reinforcement included, summed by stat id (ids below 0
  // and zero values left out).
  static std::map<int32_t, double> stat_sums(const obj::unit::info::unit_equipment_info& in_slots, int32_t in_team);
  // The same for one of the heroine's loadouts; none when the loadout is missing.
  static std::optional<std::map<int32_t, double>> hero_stat_sums(int32_t in_set_index, int32_t in_team);
  // Merges the worn items' abilities (weapon, shield, ring, second ring, armour) and then
  // the abilities of every completed item set for each piece count from 2 up; global
  // buff abilities are refused by the container. False for no container or no loadout.
  static bool add_hero_abilities(::vesk::logic::ability::ability_container* in_container, int32_t in_set_index,
                                 int32_t in_team);
  // Merges the abilities of a pet's worn ring; false for no container or holder.
  static bool add_pet_abilities(::vesk::logic::ability::ability_container* in_container,
                                const obj::unit::info::unit_equipment_info* in_slots, int32_t in_team);
};

}  // namespace vesk::contents::equipment::logic::util
