#pragma once
// Carries the game's leaderboard scores and the request to show the leaderboards to the
// game-services handler as events. Process-wide, no state.
#include <cstdint>
#include <string>

#include "platform/core/event_dispatcher.h"

namespace vesk::logic::leaderboard {

// The payload of "event_submit".
struct submit_data {
  std::string id;
  double value = 0;
};

class leaderboard_manager : public platform::event_dispatcher {
 public:
  static constexpr const char* EVENT_SUBMIT = "event_submit";
  static constexpr const char* EVENT_SHOW = "event_show";

  static leaderboard_manager& getInstance();

  bool dispatch_submit(const std::string& in_id, double in_value);
  bool dispatch_show(int32_t in_id = -1);
  bool stage_clear(int32_t in_stage_lv);
  bool dungeon_infinity_clear(int32_t in_stage_lv);

  void clear() { remove_event_listeners(); }

 private:
  leaderboard_manager() = default;
};

}  // namespace vesk::logic::leaderboard
