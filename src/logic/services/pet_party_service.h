#pragma once
// The parties of owned pets: which pets fight on a stage, as the stat sources, the skill
// objects, the level-up, the preload, the ranking upload and the equipment buffs ask it.
// Provided by the pets package (installed from its installer); the null stand-in answers
// as if no pet were owned.
#include <cstdint>
#include <vector>

#include "logic/services/service_slot.h"

namespace vesk::logic::services {

class pet_party_service {
 public:
  virtual ~pet_party_service() = default;

  // The pet indexes of the party that fights on the stage (-1: the current one); an
  // empty slot holds a negative index. No party without the pets package.
  virtual std::vector<int32_t> get_party_data_vec(int32_t in_stage_id) = 0;
  // pet_manager.check_is_party(pet, dungeon, current party): the pet fights there.
  virtual bool check_is_party(int32_t in_pet_index, int32_t in_dungeon_index) = 0;
};

// The registry's answer while no provider is installed: it answers as an absent
// provider would and holds no data of the provider's own.
class null_pet_party_service : public pet_party_service {
 public:
  std::vector<int32_t> get_party_data_vec(int32_t) override { return {}; }
  bool check_is_party(int32_t, int32_t) override { return false; }
};

VESK_SERVICE_SLOT(pet_party_service, pet_parties, "obj/pet/pet_installer.h")

}  // namespace vesk::logic::services
