/*
 * Gives a pure virtual stage query a shared body.
 */
#include "logic/services/dungeon_service.h"

namespace vesk::logic::services {

// Runs only by qualified call; concrete subclasses must still override it.
int32_t dungeon_service::get_current_stage(int32_t) { return 0; }

}  // namespace vesk::logic::services
