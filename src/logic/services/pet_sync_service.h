#pragma once
// The owned pets as the save synchronisation reads them: how many there are, and whether
// their group may be uploaded. Provided by the pets package (installed from its
// installer); the null stand-in answers as if no pet were owned.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>

#include "logic/services/service_slot.h"

namespace vesk::logic::services {

class pet_sync_service {
 public:
  virtual ~pet_sync_service() = default;

  // The number of owned pets.
  virtual int32_t data_length() = 0;
  // True when the pets group's "i" records must not be uploaded.
  virtual bool check_exception_save(const nlohmann::json* in_records) = 0;
};

// The registry's answer while no provider is installed: it answers as an absent
// provider would and holds no data of the provider's own.
class null_pet_sync_service : public pet_sync_service {
 public:
  int32_t data_length() override { return 0; }
  bool check_exception_save(const nlohmann::json*) override { return false; }
};

VESK_SERVICE_SLOT(pet_sync_service, pet_sync, "obj/pet/pet_installer.h")

}  // namespace vesk::logic::services
