#pragma once
// Run data of the time attack: the act in progress is the distance, the act count is
// never reached, no act is a boss act for the framework, and the run's clock counts
// battle seconds up to a limit of 300 s plus 60 s per paid add.
#include "stages/ingame_abstract/game_data_abstract.h"

namespace vesk::stages::dungeon_time_attack {

class game_data : public ingame_abstract::game_data_abstract {
 public:
  static constexpr int MAX_ACT = 99999;

  bool reset() override;
  bool set_max_act(int in_enemy_count) override;
  bool is_boss_stage() const override { return false; }
  bool is_boss_appear_act() const override { return false; }

  // Battle seconds used; refused for 0 or less.
  bool add_time(double in_seconds);
  bool add_dest_time();
  double total_time() const { return total_time_; }
  double dest_time() const { return dest_time_; }
  double remain_time() const { return dest_time_ - total_time_; }
  bool is_times_up() const { return total_time_ >= dest_time_; }

 private:
  double total_time_ = 0;
  double dest_time_ = 300;
};

}  // namespace vesk::stages::dungeon_time_attack
