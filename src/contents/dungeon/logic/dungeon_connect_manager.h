#pragma once
// The dungeon requests to the game server (free-entry refresh, spending, maximum
// raise, time-attack week end) and what their answers change. Every send answers
// whether the request was queued. Process-wide.
#include <string>
#include <vector>

namespace vesk::contents::dungeon::logic {

class dungeon_connect_manager {
 public:
  static dungeon_connect_manager& getInstance();
  // The kind under which the time attack's week is held until the account's copy holds it.
  static constexpr const char* TIME_ATTACK_WEEK_KIND = "time attack week";

  bool cooltime_refresh();
  bool cooltime_sub();
  bool cooltime_max_add();
  bool dungeon_time_attack_reset();

  void on_cooltime_refresh(const std::vector<std::string>& in_answer);
  void on_dungeon_time_attack_reset(const std::vector<std::string>& in_answer);

 private:
  dungeon_connect_manager() = default;
};

}  // namespace vesk::contents::dungeon::logic
