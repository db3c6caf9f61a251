#pragma once
// What the owned-pet records ask of services that are not built yet. Each hook has a
// working or neutral default; clear() puts the defaults back (tests).
#include <cstdint>
#include <functional>

namespace vesk::logic::ability {
class ability_container;
}
namespace vesk::obj::unit::stat {
class unit_stat;
}

namespace vesk::obj::pet::logic::util {

class pet_neighbour_hooks {
 public:
  static pet_neighbour_hooks& getInstance();

  // TODO: pet_manager.refresh_stat (equipment, ring pet, abilities, global buffs) once
  // the pet manager exists; until then the level formula of the pet's table row.
  std::function<bool(int32_t in_index, unit::stat::unit_stat* in_stat,
                     ::vesk::logic::ability::ability_container* in_ability, int32_t in_lv, int32_t in_reinforcement_lv,
                     int32_t in_star, int32_t in_transcedence_lv, int32_t in_dungeon_index, int32_t in_team)>
      refresh_stat;
  // TODO: pet_manager.refresh_after_party_change(-1, 0) once the parties exist.
  std::function<void()> refresh_after_party_change;

  void clear();

 private:
  pet_neighbour_hooks() { clear(); }
};

}  // namespace vesk::obj::pet::logic::util
