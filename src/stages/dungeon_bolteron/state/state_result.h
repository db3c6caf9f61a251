#pragma once
// Result of a cleared climb level: banks the level's soul stones in the reserve (a
// reward of type 24, index 1), stores the next level (51 at most) and
// saves the dungeon records, calms the party, then goes on to the next level through
// "event_next_stage", or after level 50 leaves for the world, where the return opens.
#include "stages/ingame_abstract/state/run_steps.h"

namespace vesk::stages::dungeon_bolteron::state {

class state_result : public ingame_abstract::state::quiet_state {
 public:
  static constexpr int SOUL_STONE_RESERVED = 1;
  static constexpr double HAND_OVER_S = 2;

  void enter(common_lib::state::state_owner* in_owner) override;
  // From 2 s of battle time on, once: the next level or the world.
  void execute(common_lib::state::state_owner* in_owner, double in_elapsed) override;

  // The level stored after clearing in_level: one on, never above 51.
  static int next_level_of(int in_level);
  bool is_go_on() const { return is_go_on_; }

 private:
  bool is_go_on_ = false;
  bool did_hand_over_ = false;
  double time_ = 0;
};

}  // namespace vesk::stages::dungeon_bolteron::state
