#pragma once
// The arena's free entries as the game server last reported them: how many the player
// holds now and at most. The server owns both and the refill; the client spends one
// locally when an entry is used and tells the server.
#include <cstdint>

#include "platform/core/event_dispatcher.h"

namespace vesk::contents::pvp::logic::cooltime {

class pvp_cooltime_manager : public platform::event_dispatcher {
 public:
  // Sent by set_info; the payload is the seconds to the next refill (double).
  static constexpr const char* EVENT_REFRESH = "event_refresh";

  static pvp_cooltime_manager& getInstance();

  // Stores the server's numbers, kept within the rules (0 <= count <= maximum <= 5,
  // 0 <= remaining <= the refill period), then sends EVENT_REFRESH.
  bool set_info(int32_t in_count, int32_t in_max_count, double in_remain_sec);
  // Spends one free entry and tells the server; false when none can be used.
  bool use_count();
  // Server contents are reachable and a free entry is left.
  bool is_enable_use() const;
  uint32_t count() const { return count_; }
  uint32_t max_count() const { return max_count_; }
  double remain_sec() const { return remain_sec_; }
  void clear();

 private:
  pvp_cooltime_manager() = default;
  uint32_t count_ = 0;
  uint32_t max_count_ = 0;
  double remain_sec_ = 0;
};

}  // namespace vesk::contents::pvp::logic::cooltime
