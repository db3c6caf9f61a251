#pragma once
// The raw frame timer: measures the time between two calls on the process clock's
// whole milliseconds. Owned by game_manager.
namespace vesk::logic::util {

class frame_calculator {
 public:
  // Creation starts the clock (as reset_time()).
  frame_calculator();
  // Seconds since the previous measurement; also added to total_game_time.
  double update_fps();
  bool reset_time();
  double time_elapsed() const { return time_elapsed_; }
  double total_game_time() const { return total_game_time_; }

 private:
  static double now_ms();
  double prev_time_ = 0;
  double time_elapsed_ = 0;
  double total_game_time_ = 0;
};

}  // namespace vesk::logic::util
