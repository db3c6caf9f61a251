#pragma once
// The two requests of the time-away reward: the seconds since the last recorded play
// ("game_end_time_get_req", queued) and the report of the current time as the last
// play time ("game_end_time_update_req", sent at once beside the queue). A report whose answer
// did not come in the servers' form (an error page, a reply cut, dropped unanswered) leaves the
// server counting the absence from the report before it: the report is owed, kept in local
// storage for its account, asked again on the owed work's clock until the server answers one,
// and asked before the next start's time-away question.
#include <string>
#include <vector>

namespace vesk::contents::offline_mode::logic {

class offline_mode_connect_manager {
 public:
  static constexpr const char* REPORT_OWED_STORAGE = "time_away_report_owed";

  static offline_mode_connect_manager& getInstance();

  // The time-away question; an owed report of the records' account goes before it, queued.
  bool game_end_time_get();
  bool game_end_time_update();
  // Whether a report of in_account is owed.
  static bool report_owed(const std::string& in_account);
  // The reply of game_end_time_get (public for the tests of the reply rules).
  void on_game_end_time_get(const std::vector<std::string>& in_answer);

 private:
  offline_mode_connect_manager() = default;
  bool report(bool in_queued);
  void on_reported(const std::string& in_account, const std::vector<std::string>& in_answer);
  void report_lost(const std::string& in_account);
};

}  // namespace vesk::contents::offline_mode::logic
