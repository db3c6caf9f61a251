#pragma once
// Records analytics hits (page views and events) on this machine only: one debug
// trace line per hit, one line appended to <data folder>/analytics.log once a folder
// is set, and the last hits kept in memory. Nothing is sent anywhere.
// Process-wide singleton; clear() forgets the folder and the kept hits (tests).
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace vesk::platform {

struct analytics_hit {
  enum class kind_enum { page_view, event };
  kind_enum kind = kind_enum::event;
  std::string page;  // page views
  std::string category;
  std::string action;
  std::string label;     // "" for none
  long long value = -1;  // below 0 for none
  int64_t epoch_ms = 0;
  bool operator==(const analytics_hit&) const = default;
};

class analytics_client {
 public:
  static constexpr std::size_t KEEP_HITS = 100;
  static constexpr const char* LOG_FILE_NAME = "analytics.log";

  static analytics_client& getInstance();

  // The data folder whose analytics.log receives the hits; "" writes no file.
  void set_log_path(const std::string& in_folder);
  const std::string& log_path() const { return folder_; }

  void track_page(const std::string& in_name);
  // The label is recorded only when not "", the value only when 0 or more.
  void track_event(const std::string& in_category, const std::string& in_action, const std::string& in_label = "",
                   long long in_value = -1);

  // The last hits, oldest first (at most KEEP_HITS).
  std::vector<analytics_hit> recent() const { return {recent_.begin(), recent_.end()}; }

  void clear();

 private:
  analytics_client() = default;
  void record(analytics_hit in_hit);

  std::string folder_;
  std::deque<analytics_hit> recent_;
  bool write_failed_ = false;
};

}  // namespace vesk::platform
