#pragma once
// Result: records the clear (the next stage, the play count; at the account's front
// also the ranking, the leaderboard and a free animal), calms the party and starts the
// next stage through "event_start".
#include "common_lib/state/state.h"

namespace vesk::stages::dungeon_infinity::state {

class state_result : public common_lib::state::state {
 public:
  void enter(common_lib::state::state_owner* in_owner) override;
  void execute(common_lib::state::state_owner*, double) override {}
  void exit(common_lib::state::state_owner*) override {}
  void dispose() override {}

  // The stage after in_stage: one on, or the next multiple of 10 with the stage jump.
  static int next_stage_of(int in_stage);
  // Grants the first not yet owned animal whose take stage is 1 or more and below
  // in_next_stage, with its notice; false when none was new.
  static bool check_animal(int in_next_stage);
  bool is_go_on() const { return is_go_on_; }

 private:
  bool record_clear(int in_dungeon, int in_stage);
  bool is_go_on_ = false;
};

}  // namespace vesk::stages::dungeon_infinity::state
