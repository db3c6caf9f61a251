#pragma once
// The pet goods a reward grants: pets, pick tickets and the restore of the pets the game
// server keeps. Provided by the pets package (installed from its installer); the null
// stand-in grants nothing.
#include <cstdint>

#include "logic/services/service_slot.h"

namespace vesk::logic::services {

class pet_grant_service {
 public:
  virtual ~pet_grant_service() = default;

  // pet_free_info_manager.add_count: adds tickets of a pick type, saved; false for a count
  // below 1 or an unknown pick type.
  virtual bool add_free_count(int32_t in_pick_type, int32_t in_count) = 0;
  // pet_manager.take: a new pet, or a card of an owned one, saved and uploaded; with
  // in_need_show_popup the draw result shows. False for an unknown pet.
  virtual bool take(int32_t in_pet_index, bool in_need_show_popup) = 0;
  // pet_manager.restore: the full restore of the pets the game server keeps; false when
  // it was not asked.
  virtual bool restore() = 0;
};

// The registry's answer while no provider is installed: it answers as an absent
// provider would and holds no data of the provider's own.
class null_pet_grant_service : public pet_grant_service {
 public:
  bool add_free_count(int32_t, int32_t) override { return false; }
  bool take(int32_t, bool) override { return false; }
  bool restore() override { return false; }
};

VESK_SERVICE_SLOT(pet_grant_service, pet_grants, "obj/pet/pet_installer.h")

}  // namespace vesk::logic::services
