#pragma once
// The fight's first state: the start goes to the server (the fight does not wait; an
// accepted start pays the entry; a refused one, by the server, offline or lost on the
// way, pays nothing and stops the fight in the idle state until the refusal's message
// leads back to the world), the player's side takes its start line, the bar names the mode and
// the player's record, the music plays, the UI fades in, both sides fight as full teams,
// and the opponent's side is made next.
#include "common_lib/state/state.h"

namespace vesk::stages::ingame_abstract::pvp::state {

class state_intro : public common_lib::state::state {
 public:
  // The heroine's start x as a share of the screen width.
  static constexpr double HERO_X_RATIO = 0.4;

  void enter(common_lib::state::state_owner* in_owner) override;
  void execute(common_lib::state::state_owner*, double) override {}
  void exit(common_lib::state::state_owner*) override {}
  void dispose() override {}
};

}  // namespace vesk::stages::ingame_abstract::pvp::state
