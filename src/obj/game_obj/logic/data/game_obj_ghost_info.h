#pragma once
// The field-object package's name for what a ghost's maker passes as the build order's
// additional info (the makers in the unit core build it from the service's vocabulary).
#include "logic/services/game_obj_service.h"

namespace vesk::obj::game_obj::logic::data {

using game_obj_ghost_info = ::vesk::logic::services::game_obj_ghost_info;

}  // namespace vesk::obj::game_obj::logic::data
