#pragma once
// Appear again of the normal dungeons (a later act without boss): the wave is set at
// its start x and comes on with the scroll, without an approach walk of the party.
#include "common_lib/state/state.h"

namespace vesk::stages::ingame_abstract::dungeon_normal::state {

class state_monster_appear_again_abstract : public common_lib::state::state {
 public:
  void enter(common_lib::state::state_owner* in_owner) override;
  void execute(common_lib::state::state_owner* in_owner, double in_elapsed) override;
  void exit(common_lib::state::state_owner*) override {}
  void dispose() override {}
};

}  // namespace vesk::stages::ingame_abstract::dungeon_normal::state
