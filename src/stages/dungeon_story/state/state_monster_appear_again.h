#pragma once
// Appear again: a later act's wave is set beyond the right edge and walks in
// fighting (no approach, no buff doll).
#include "common_lib/state/state.h"

namespace vesk::stages::dungeon_story::state {

class state_monster_appear_again : public common_lib::state::state {
 public:
  void enter(common_lib::state::state_owner* in_owner) override;
  void execute(common_lib::state::state_owner* in_owner, double in_elapsed) override;
  void exit(common_lib::state::state_owner* in_owner) override;
  void dispose() override {}

 private:
  double duration_ = 0;
};

}  // namespace vesk::stages::dungeon_story::state
