#pragma once
// The show before the fight, each state on real seconds (the same at every game speed):
// the opponent's name, the versus banner, then the count-down.
#include "stages/ingame_abstract/state/run_steps.h"

namespace vesk::stages::ingame_abstract::pvp {
class stage_pvp_abstract;
}

namespace vesk::stages::ingame_abstract::pvp::state {

// A state of the show, counting the real seconds since its entry.
class ready_state : public ingame_abstract::state::quiet_state {
 protected:
  // The arena stage with its brain, after the frame's real seconds are counted; null
  // (nothing counted) for any other owner.
  stage_pvp_abstract* count_frame(common_lib::state::state_owner* in_owner);

  double total_time_ = 0;
};

// State 11: the opponent's name fades in (0.5 s); after 1 s it fades out (0.5 s) and the
// opponent's side steps in (3).
class state_ready_enemy_appear : public ready_state {
 public:
  static constexpr double DURATION = 1;
  static constexpr double FADE_S = 0.5;

  void enter(common_lib::state::state_owner* in_owner) override;
  void execute(common_lib::state::state_owner* in_owner, double in_elapsed) override;
};

// State 9: the versus banner fades in (0.5 s) and the bar names the opponent; after 1 s
// the banner fades out (0.1 s) and the count-down follows (10).
class state_ready_vs : public ready_state {
 public:
  static constexpr double DURATION = 1;
  static constexpr double SHOW_S = 0.5;
  static constexpr double HIDE_S = 0.1;

  void enter(common_lib::state::state_owner* in_owner) override;
  void execute(common_lib::state::state_owner* in_owner, double in_elapsed) override;
};

// State 10: 3 at once, 2 after 1 s, 1 after 2 s (never 0); after 3 s it fades out
// (0.3 s) and the fight begins (1).
class state_ready_count : public ready_state {
 public:
  static constexpr double DURATION = 3;
  static constexpr double HIDE_S = 0.3;

  void enter(common_lib::state::state_owner* in_owner) override;
  void execute(common_lib::state::state_owner* in_owner, double in_elapsed) override;
  int remain_time() const { return remain_time_; }

 private:
  int remain_time_ = 0;
};

}  // namespace vesk::stages::ingame_abstract::pvp::state
