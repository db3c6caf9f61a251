#pragma once
// Monster appear of the normal dungeons (act 1 and the boss act): the wave is set
// beyond the right edge, the party sent home, the buff doll may come out; the approach
// itself is the appear move, over distance / 700 seconds.
#include "common_lib/state/state.h"

namespace vesk::stages::ingame_abstract::dungeon_normal::state {

class state_monster_appear_abstract : public common_lib::state::state {
 public:
  static constexpr double VEL_OFFSET = 0.7;

  void enter(common_lib::state::state_owner* in_owner) override;
  void execute(common_lib::state::state_owner* in_owner, double in_elapsed) override;
  void exit(common_lib::state::state_owner*) override {}
  void dispose() override {}

 private:
  double duration_ = 0;
};

}  // namespace vesk::stages::ingame_abstract::dungeon_normal::state
