#pragma once
// The watched fight: the battle frame on game time, the game-end test every 5 s of game
// time (2.5 s once the end has begun), and every 600 s of real time the boss's hp saved
// with an upload asked for. The stage never fails; the boss's death clears it.
#include "common_lib/state/state.h"
#include "stages/ingame_abstract/state/run_steps.h"

namespace vesk::stages::dungeon_expedition::state {

// On exit the run battle's end, then the character layer lightens.
class state_battle : public ingame_abstract::state::battle_state {
 public:
  static constexpr double CHECK_SAVE_TIME = 600;

  state_battle();
  void enter(common_lib::state::state_owner* in_owner) override;
  void execute(common_lib::state::state_owner* in_owner, double in_elapsed) override;
  void exit(common_lib::state::state_owner* in_owner) override;
  // The clear: the party walks, the bullets go, "CLEAR" fades in and the clear state
  // follows 0.5 s later.
  bool set_clear(ingame_abstract::stage_ingame_abstract* in_stage);

 private:
  void tell_fall();
  double save_time_ = 0;
  // The fall of the whole party has been told (until a unit stands again).
  bool did_tell_fall_ = false;
};

}  // namespace vesk::stages::dungeon_expedition::state
