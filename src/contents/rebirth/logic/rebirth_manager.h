#pragma once
// The rebirth rules: the server's rebirth point bonus (0..1, never saved; "refresh_buff"
// is sent on every set), the bonus from abilities, the stage the normal dungeon restarts
// at and the first stage a rebirth pays at. Process-wide singleton.
#include <cstdint>

#include "platform/core/event_dispatcher.h"

namespace vesk::contents::rebirth::logic {

class rebirth_manager : public platform::event_dispatcher {
 public:
  static constexpr const char* EVENT_REFRESH_BUFF = "refresh_buff";

  static rebirth_manager& getInstance();

  // Clamps to 0..1, stores and sends "refresh_buff", also when nothing changed.
  void set_buff_ratio(double in_v);
  double buff_ratio() const { return buff_ratio_; }
  // The bonus of the player's abilities (328) in the main dungeon.
  double buff_ratio_using_ability() const;
  // Server bonus plus ability bonus, not clamped.
  double total_buff_ratio() const { return buff_ratio_ + buff_ratio_using_ability(); }
  // Stage 1 in the main dungeon; in the infinity dungeon floor(best x ability 338)
  // kept within 1..best.
  int32_t start_stage() const;
  // Twice the start stage, at least 101.
  int32_t rebirth_enable_stage() const;

 private:
  rebirth_manager() = default;
  double buff_ratio_ = 0;
};

}  // namespace vesk::contents::rebirth::logic
