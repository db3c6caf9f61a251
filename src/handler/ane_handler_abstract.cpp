/*
 * Gives platform handlers their shared timer and the one event that reports the start-up as
 * finished.
 */
#include "handler/ane_handler_abstract.h"

#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/util/timeout_obj.h"

namespace vesk::handler {

ane_handler_abstract::ane_handler_abstract() : timeout_(std::make_unique<logic::util::timeout_obj>()) {}
// Defined here because the header only forward-declares timeout_obj, which unique_ptr must see
// complete to delete.
ane_handler_abstract::~ane_handler_abstract() = default;

void ane_handler_abstract::init_complete() {
  logic::game::game_manager::getInstance().dispatch_event(logic::game::game_enum::EVENT_ANE_INIT_COMPLETE);
}

}  // namespace vesk::handler
