#pragma once
// What the owned pets bring to a battle: the party's damage per second, a pet's stat for a
// dungeon and side, and the pet part of the PvP opponent's side buffs. Provided by the
// pets package (installed from its installer); the null stand-in answers as if no pet were
// owned.
#include <cstdint>

#include "logic/services/service_slot.h"

namespace vesk::obj::unit::stat {
class unit_stat;
}

namespace vesk::logic::services {

class pet_battle_service {
 public:
  virtual ~pet_battle_service() = default;

  // The summed damage per second of the party that fights in that dungeon (-1: the
  // current stage); 0 without a party.
  virtual double get_dps(int32_t in_dungeon_index) = 0;
  // The pet's record stat refreshed for the dungeon and side (the opponent's copy for
  // side 2 when in_is_enemy); null when the pet is not owned.
  virtual const obj::unit::stat::unit_stat* get_stat(int32_t in_pet_index, int32_t in_dungeon_index, int32_t in_team,
                                                     bool in_is_enemy) = 0;
  // The pet part of the opponent side's global buffs of the PvP dungeon, emptied first and
  // built from the opponent's PvP party and pet copies.
  virtual bool refresh_global_buff_enemy() = 0;
};

// The registry's answer while no provider is installed: it answers as an absent
// provider would and holds no data of the provider's own.
class null_pet_battle_service : public pet_battle_service {
 public:
  double get_dps(int32_t) override { return 0; }
  const obj::unit::stat::unit_stat* get_stat(int32_t, int32_t, int32_t, bool) override { return nullptr; }
  bool refresh_global_buff_enemy() override { return false; }
};

VESK_SERVICE_SLOT(pet_battle_service, pet_battle, "obj/pet/pet_installer.h")

}  // namespace vesk::logic::services
