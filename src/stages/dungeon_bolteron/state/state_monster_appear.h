#pragma once
// Monster appear of the bolteron climb: the wave and the giant are set 1500 px right of
// their homes and the party is sent home; the approach itself is the appear move, at
// 700 px/s, so 1500 / 700 = 2.142857 battle seconds.
#include "common_lib/state/state.h"

namespace vesk::stages::dungeon_bolteron::state {

class state_monster_appear : public common_lib::state::state {
 public:
  static constexpr double VEL_OFFSET = 0.7;

  void enter(common_lib::state::state_owner* in_owner) override;
  void execute(common_lib::state::state_owner* in_owner, double in_elapsed) override;
  void exit(common_lib::state::state_owner*) override {}
  void dispose() override {}

  // The approach's length in battle seconds.
  static double appear_duration();

 private:
  double duration_ = 0;
};

}  // namespace vesk::stages::dungeon_bolteron::state
