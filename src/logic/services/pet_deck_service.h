#pragma once
#include "logic/services/service_slot.h"
// Pet decks as the account answers and the stages need them. Provided by the pet decks
// (installed by pet_deck_installer); the null stand-in answers as if no deck were owned.

namespace vesk::logic::services {

class pet_deck_service {
 public:
  virtual ~pet_deck_service() = default;

  // Refund of every owned deck; false when none is owned.
  virtual bool refund() = 0;
  // Rebuilds the player's deck buffs (with in_need_dispatch the units' stats at once);
  // false with no deck owned.
  virtual bool refresh_global_buff(bool in_need_dispatch) = 0;
  // Rebuilds the PvP opponent's deck buffs from its loaded decks; false without them.
  virtual bool refresh_global_buff_enemy() = 0;
};

// The registry's answer while no provider is installed: it answers as an absent
// provider would and holds no data of the provider's own.
class null_pet_deck_service : public pet_deck_service {
 public:
  bool refund() override { return false; }
  bool refresh_global_buff(bool) override { return false; }
  bool refresh_global_buff_enemy() override { return false; }
};

VESK_SERVICE_SLOT(pet_deck_service, pet_decks)

}  // namespace vesk::logic::services
