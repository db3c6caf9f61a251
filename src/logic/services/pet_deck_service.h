#pragma once
#include "logic/services/service_slot.h"
// Pet decks as the account answers need them. Provided by the pet deck screens.
// The null stand-in answers as if the provider had nothing to do.
// TODO: the pet deck screens installs its real service in the registry once it is built.

namespace vesk::logic::services {

class pet_deck_service {
 public:
  virtual ~pet_deck_service() = default;

  // Refund of every owned deck; false when none is owned.
  virtual bool refund() = 0;
};

// The registry's answer while no provider is installed: it answers as an absent
// provider would and holds no data of the provider's own.
class null_pet_deck_service : public pet_deck_service {
 public:
  bool refund() override { return false; }
};

VESK_SERVICE_SLOT(pet_deck_service, pet_decks)

}  // namespace vesk::logic::services
