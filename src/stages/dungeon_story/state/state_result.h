#pragma once
// Result: the cleared stage is recorded (one further, one more play) and saved, then
// the next start; past stage 2000 the run goes back to the lobby.
#include "common_lib/state/state.h"

namespace vesk::stages::dungeon_story::state {

class state_result : public common_lib::state::state {
 public:
  void enter(common_lib::state::state_owner* in_owner) override;
  void execute(common_lib::state::state_owner* in_owner, double in_elapsed) override;
  void exit(common_lib::state::state_owner* in_owner) override;
  void dispose() override {}

 private:
  bool did_leave_ = false;
};

}  // namespace vesk::stages::dungeon_story::state
