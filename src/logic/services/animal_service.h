#pragma once
// The animals as a PvP battle needs them: the animal part of the opponent side's global
// buffs, built from the opponent's loaded animals. Provided by the animals (installed by
// animal_installer); the null stand-in builds nothing.
#include "logic/services/service_slot.h"

namespace vesk::logic::services {

class animal_service {
 public:
  virtual ~animal_service() = default;
  // Empties the opponent side's animal part of the PvP dungeon and fills it from the
  // opponent's animals; false when the opponent has none.
  virtual bool refresh_global_buff_enemy() = 0;
};

// The registry's answer while no provider is installed: it answers as an absent
// provider would and holds no data of the provider's own.
class null_animal_service : public animal_service {
 public:
  bool refresh_global_buff_enemy() override { return false; }
};

VESK_SERVICE_SLOT(animal_service, animals, "obj/animal/animal_installer.h")

}  // namespace vesk::logic::services
