#include "logic/services/pet_service.h"

namespace vesk::logic::services {

int32_t pet_service::data_length() { return 0; }
bool pet_service::check_exception_save(const nlohmann::json*) { return false; }

}  // namespace vesk::logic::services
