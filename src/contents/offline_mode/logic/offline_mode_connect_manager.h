#pragma once
// The two requests of the time-away reward: the seconds since the last recorded play
// ("game_end_time_get_req", queued) and the report of the current time as the last
// play time ("game_end_time_update_req", sent at once beside the queue).
#include <string>
#include <vector>

namespace vesk::contents::offline_mode::logic {

class offline_mode_connect_manager {
 public:
  static offline_mode_connect_manager& getInstance();

  bool game_end_time_get();
  bool game_end_time_update();
  // The reply of game_end_time_get (public for the tests of the reply rules).
  void on_game_end_time_get(const std::vector<std::string>& in_answer);

 private:
  offline_mode_connect_manager() = default;
};

}  // namespace vesk::contents::offline_mode::logic
