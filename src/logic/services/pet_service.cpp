/*
 * Reports zero pets and holds back no upload while no provider is installed.
 */
#include "logic/services/pet_service.h"

namespace vesk::logic::services {

int32_t null_pet_service::data_length() { return 0; }
bool null_pet_service::check_exception_save(const nlohmann::json*) { return false; }

}  // namespace vesk::logic::services
