#pragma once
// The opponent's side steps in: its start line with its heroine at 0.6 of the screen
// width (heights kept), a one-second flash on every unit, idle and sorted for depth;
// one game second later the versus banner (9).
#include "common_lib/state/state.h"

namespace vesk::stages::ingame_abstract::pvp::state {

class state_monster_appear : public common_lib::state::state {
 public:
  static constexpr double HERO_X_RATIO = 0.6;
  static constexpr double BRIGHT_S = 1;
  static constexpr double BRIDGE_S = 1;

  void enter(common_lib::state::state_owner* in_owner) override;
  void execute(common_lib::state::state_owner*, double) override {}
  void exit(common_lib::state::state_owner*) override {}
  void dispose() override {}
};

}  // namespace vesk::stages::ingame_abstract::pvp::state
