/*
 * Does its work on entry, setting the frame rate first and then dispatching the speed refresh; an
 * owner of another type gets neither.
 */
#include "stages/ingame_abstract/state/state_idle.h"

#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "stages/ingame_abstract/controller_abstract.h"
#include "stages/ingame_abstract/stage_ingame_abstract.h"

namespace vesk::stages::ingame_abstract::state {

void state_idle::enter(common_lib::state::state_owner* in_owner) {
  auto* stage = dynamic_cast<stage_ingame_abstract*>(in_owner);
  if (!stage) return;
  // A stage without a controller still gets the refresh event below.
  if (auto* controller = stage->controller()) controller->set_fps(24);
  logic::game::game_manager::getInstance().dispatch_event(logic::game::game_enum::EVENT_REFRESH_SPEED);
}

}  // namespace vesk::stages::ingame_abstract::state
