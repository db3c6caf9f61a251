/*
 * Answers the request for the bridge state by looking it up under the shared number STATE_BRIDGE,
 * which is 4.
 */
#include "stages/ingame_abstract/dungeon_normal/brain_dungeon_normal_abstract.h"

#include "stages/ingame_abstract/state/state_bridge.h"

namespace vesk::stages::ingame_abstract::dungeon_normal {

std::shared_ptr<ingame_abstract::state::state_bridge> brain_dungeon_normal_abstract::get_bridge_state() const {
  return bridge_at(dungeon_normal_enum::STATE_BRIDGE);
}

}  // namespace vesk::stages::ingame_abstract::dungeon_normal
