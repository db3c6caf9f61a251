#pragma once
// The daily-mission reset query "daily_mission_reset_req": the game server answers 1 in
// field 1 when a new day has begun; the answer then renews the daily missions and runs
// the new-day renewals the other features joined. Process-wide.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace vesk::contents::mission::logic::daily_mission {

class daily_mission_connect_manager {
 public:
  static daily_mission_connect_manager& getInstance();
  // The kind under which the day's resets are held until the account's copy holds them.
  static constexpr const char* NEW_DAY_KIND = "new day";
  // The day's resets into the records: the daily missions, then every new-day reset.
  static void new_day_records();
  // What the day's resets are about to reset: the daily missions' records and what the
  // new-day renewals say they reset.
  static nlohmann::json seen_before_new_day();
  // The day's resets done again into a loaded copy that does not hold them, given what the
  // take saw (seen_before_new_day): what the copy did since stays the new day's. A null
  // in_seen (a hold that kept none) resets them all.
  static void new_day_again(const nlohmann::json& in_seen);

  // The send's result; the query is counted into the login's basic-info batch only once
  // it has gone into the queue.
  bool reset_req();
  void on_reset_req(const std::vector<std::string>& in_answer);

  void clear() { counted_ = 0; }

 private:
  daily_mission_connect_manager() = default;
  // Queries counted into the batch and not answered yet.
  int counted_ = 0;
};

}  // namespace vesk::contents::mission::logic::daily_mission
