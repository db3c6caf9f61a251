#include "logic/services/pet_service.h"

#include <nlohmann/json.hpp>

#include "logic/save_data/raw_save_data.h"

namespace vesk::logic::services {

// TODO: the pet records answer once the pets package exists; until then the stand-in group.
int32_t pet_service::data_length() {
  const nlohmann::json* pets = save_data::raw_save_data::info_member("pet_v2", "i");
  int32_t n = 0;
  if (pets && pets->is_object())
    for (const auto& [k, v] : pets->items())
      if (!v.is_null()) ++n;
  return n;
}

bool pet_service::check_exception_save(const nlohmann::json*) { return false; }

}  // namespace vesk::logic::services
