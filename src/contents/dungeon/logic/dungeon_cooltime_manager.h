#pragma once
// The client's mirror of the server's pool of shared free dungeon entries (entries
// left, most entries). Set only from the server's answers, never saved; sends
// "event_refresh" with the seconds to the next refill after every answer. Process-wide.
#include <cstdint>

#include "platform/core/event_dispatcher.h"

namespace vesk::contents::dungeon::logic {

class dungeon_cooltime_manager : public platform::event_dispatcher {
 public:
  static constexpr const char* EVENT_REFRESH = "event_refresh";

  static dungeon_cooltime_manager& getInstance();

  bool set_info(int32_t in_count, int32_t in_max_count, double in_remain_sec);
  // Spends one entry at once and tells the server; false when none can be spent.
  bool use_count();
  bool is_enable_use() const;
  uint32_t count() const { return static_cast<uint32_t>(count_); }
  uint32_t max_count() const { return static_cast<uint32_t>(max_count_); }
  void clear();

 private:
  dungeon_cooltime_manager() = default;
  int32_t count_ = 0;
  int32_t max_count_ = 0;
};

}  // namespace vesk::contents::dungeon::logic
