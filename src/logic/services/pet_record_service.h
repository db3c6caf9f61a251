#pragma once
// What the pet table says of a pet kind, as the unit core, the side buffs and the field
// objects read it. Provided by the pets package (installed from its installer); the null
// stand-in answers as if no pet kind had a record.
#include <cstdint>
#include <string>

#include "logic/services/service_slot.h"

namespace vesk::logic::services {

class pet_record_service {
 public:
  virtual ~pet_record_service() = default;

  // pet_manager.get_data(index)->type; -1 when the pet kind has no record.
  virtual int32_t get_type(int32_t in_pet_index) = 0;
  // pet_manager.is_raccoon_type: the pet is one of the raccoon group.
  virtual bool is_raccoon_type(int32_t in_pet_index) = 0;
  // pet_manager.file_name: the armature name of the pet's model; empty without a record.
  virtual std::string file_name(int32_t in_pet_index) = 0;
};

// The registry's answer while no provider is installed: it answers as an absent
// provider would and holds no data of the provider's own.
class null_pet_record_service : public pet_record_service {
 public:
  int32_t get_type(int32_t) override { return -1; }
  bool is_raccoon_type(int32_t) override { return false; }
  std::string file_name(int32_t) override { return {}; }
};

VESK_SERVICE_SLOT(pet_record_service, pet_records, "obj/pet/pet_installer.h")

}  // namespace vesk::logic::services
