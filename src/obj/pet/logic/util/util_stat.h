#pragma once
// Builds a pet's stat record and ability set for one dungeon and one side: the table
// row's base values grown by level, reinforcement, star and transcendence, the worn
// item and ring pet, the pet's own abilities by star, level and reinforcement, the
// global buffs of its side and the PvP doubling. Stateless; the pet manager owns one.
#include <cstdint>

namespace vesk::logic::ability {
class ability_container;
}
namespace vesk::obj::unit::stat {
class unit_stat;
}
namespace vesk::obj::unit::info {
class unit_equipment_info;
}

namespace vesk::obj::pet::logic::info {
class pet_equipment_ring_pet_info;
}

namespace vesk::obj::pet::logic::util {

class util_stat {
 public:
  static constexpr int32_t BUFF_ID_PVP = 9993;
  static constexpr double PVP_RATIO = 1;

  // False, with nothing changed, for a missing stat or container, a level or star
  // below 1, or a pet without a table row or base stat.
  bool refresh_stat(int32_t in_pet_index, unit::stat::unit_stat* in_stat,
                    ::vesk::logic::ability::ability_container* in_ability, int32_t in_lv, int32_t in_reinforcement_lv,
                    int32_t in_star, int32_t in_transcedence_lv, const unit::info::unit_equipment_info* in_equipment,
                    const info::pet_equipment_ring_pet_info* in_ring_pet, int32_t in_dungeon_index, int32_t in_team,
                    bool in_tutorial_rule = true) const;
};

}  // namespace vesk::obj::pet::logic::util
