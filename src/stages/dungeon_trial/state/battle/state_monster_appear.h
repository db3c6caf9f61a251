#pragma once
// The enemies of a phase have come: the onlooker fades out, the enemies stand on both
// sides and light up, the enemy side idles, the party shows a surprise bubble; 0.5 s of
// game time later the party walks to its rows.
#include "stages/dungeon_trial/state/trial_state_util.h"

namespace vesk::stages::dungeon_trial::state {

class state_monster_appear : public trial_state {
 public:
  static constexpr double DURATION = 0.5;
  void enter(common_lib::state::state_owner* in_owner) override;
  void execute(common_lib::state::state_owner* in_owner, double in_elapsed) override;

 private:
  double total_time_ = 0;
};

}  // namespace vesk::stages::dungeon_trial::state
