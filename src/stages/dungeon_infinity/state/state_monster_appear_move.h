#pragma once
// Appear move: the enemies come on over the handed-over duration and velocity, with
// the boss notice when the wave has a boss; then the battle (or, for the boss act,
// the boss ready state).
#include "common_lib/state/state.h"

namespace vesk::stages::dungeon_infinity::state {

class state_monster_appear_move : public common_lib::state::state {
 public:
  void enter(common_lib::state::state_owner* in_owner) override;
  void execute(common_lib::state::state_owner* in_owner, double in_elapsed) override;
  void exit(common_lib::state::state_owner* in_owner) override;
  void dispose() override {}
  void set_duration(double in_v) { duration_ = in_v; }
  void set_vel(double in_v) { vel_ = in_v; }
  double duration() const { return duration_; }

 private:
  double vel_ = 0;
  double time_ = 0;
  double duration_ = 0;
  bool is_move_my_team_ = false;
  bool is_move_home_ = false;
  bool is_move_buff_doll_ = false;
};

}  // namespace vesk::stages::dungeon_infinity::state
