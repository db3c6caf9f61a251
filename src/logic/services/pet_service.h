#pragma once
// Owned pets as the save synchronisation needs them. Provided by the pets package
// (installed by service_installer); the base answers as if no pet were owned.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>

namespace vesk::logic::services {

class pet_service {
 public:
  virtual ~pet_service() = default;

  // The number of owned pets.
  virtual int32_t data_length();
  // True when the pets group's "i" records must not be uploaded.
  virtual bool check_exception_save(const nlohmann::json* in_records);
};

}  // namespace vesk::logic::services
