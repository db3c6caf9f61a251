#pragma once
// Gathers what a unit's abilities add to its stats: one sum of ratios and one sum of
// flat values per stat, with the conditions, counts, sign reversals and multi-stat
// spreads of the stat-changing abilities. Process-wide and stateless, except for the
// guard that keeps a pet's stat rebuild from re-entering the value pass.
#include <cstdint>
#include <optional>

#include "obj/unit/stat/stat_container.h"

namespace vesk::logic::ability {
class ability_container;
class ability_stat_data;
}  // namespace vesk::logic::ability

namespace vesk::obj::unit::util {
using ::vesk::logic::ability::ability_container;
}

namespace vesk::obj::unit::stat::util {

class util_ability_stat {
 public:
  static util_ability_stat& getInstance();

  // Empty for a missing container or one without abilities.
  std::optional<stat_container> make_stat_ratio_container(
      const ::vesk::obj::unit::util::ability_container* in_container, int32_t in_dungeon_index, int32_t in_team) const;
  // Also empty while another value pass is running: the flat abilities read other
  // pets' rebuilt stats, and a rebuild that reached this pass again would never end.
  std::optional<stat_container> make_stat_value_container(
      const ::vesk::obj::unit::util::ability_container* in_container, int32_t in_dungeon_index, int32_t in_team,
      int32_t in_unit_type, int32_t in_unit_index) const;

  // Party pets of the side in the dungeon with that pet type and range type (-1 any).
  int32_t count_party_pet(int32_t in_dungeon_index, int32_t in_team, int32_t in_pet_type, int32_t in_range_type) const;
  // Summed unrounded final attack of those pets, the unit itself left out.
  double sum_party_pet_attack(int32_t in_dungeon_index, int32_t in_team, int32_t in_pet_type, int32_t in_range_type,
                              int32_t in_except_pet_index) const;

 private:
  util_ability_stat() = default;
  mutable bool in_value_pass_ = false;
};

}  // namespace vesk::obj::unit::stat::util
