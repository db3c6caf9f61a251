#pragma once
// The fight state of the stages fought in the dragon room: both sides battle at the
// chosen speed; every 5 s of real time (2.5 s once the end runs) the state tests for the
// end and hands a clear or a failure to the kind. A failure goes to the kind's fail state
// at once; what a clear does is the kind's. Either is refused outside this state. One
// object serves every run of its stage's brain.
#include "common_lib/state/state.h"
#include "stages/ingame_abstract/state/run_steps.h"

namespace vesk::stages::ingame_abstract::dragon_room {
class stage_dragon_room_abstract;
}

namespace vesk::stages::ingame_abstract::dragon_room::state {

// On exit the run battle's end, then the character layer lightens.
class state_battle_abstract : public ingame_abstract::state::battle_state {
 public:
  void enter(common_lib::state::state_owner* in_owner) override;
  void execute(common_lib::state::state_owner* in_owner, double in_elapsed) override;
  void exit(common_lib::state::state_owner* in_owner) override;
  virtual bool set_clear(stage_ingame_abstract* in_stage) = 0;
  bool set_fail(stage_ingame_abstract* in_stage);

 protected:
  // in_battle_state, in_fail_state: the kind's numbers of this state and of its fail state.
  state_battle_abstract(int in_battle_state, int in_fail_state);

  // The kind's own preparation on entry, before the battle is enabled. Nothing by default.
  virtual void prepare_battle(stage_dragon_room_abstract&) {}

 private:
  int battle_state_;
  int fail_state_;
};

}  // namespace vesk::stages::ingame_abstract::dragon_room::state
