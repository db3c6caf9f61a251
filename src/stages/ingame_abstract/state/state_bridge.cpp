#include "stages/ingame_abstract/state/state_bridge.h"

namespace vesk::stages::ingame_abstract::state {

void state_bridge::enter(common_lib::state::state_owner*) {}
void state_bridge::execute(common_lib::state::state_owner*, double) {}
void state_bridge::exit(common_lib::state::state_owner*) {}
void state_bridge::hand_over(common_lib::state::state_owner*) {}

}  // namespace vesk::stages::ingame_abstract::state
