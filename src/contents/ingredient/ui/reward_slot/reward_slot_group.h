#pragma once
// The fire mountain's row of ingredient counters (D, C, B, A at x = 70 x type): counts
// the drops of one run, tells the ingredient manager where each slot stands (for the
// fly-in) and shakes a slot on its "slot_shake". Starts hidden; fades with the HUD.
#include <array>
#include <cstdint>
#include <memory>

#include "platform/core/event_dispatcher.h"
#include "ui/common/ui_sprite.h"

namespace vesk::contents::ingredient::ui::reward_slot {

class reward_slot;

class reward_slot_group : public ::vesk::ui::common::ui_sprite {
 public:
  static constexpr double STEP = 70;
  static constexpr double POS_DELAY_MS = 10;
  static std::shared_ptr<reward_slot_group> create();
  ~reward_slot_group() override;

  // False for a value below 1 or a type without a slot.
  bool add_count(int32_t in_type, int32_t in_value);
  bool reset();
  std::shared_ptr<reward_slot> get_slot(int32_t in_type) const;
  // Stores each slot's display-root position with the ingredient manager.
  bool store_positions();
  void dispose() override;

 protected:
  reward_slot_group() = default;
  void build();

 private:
  bool add_event();
  bool remove_event();

  std::array<std::shared_ptr<reward_slot>, 4> slots_;
  platform::listener_handle shake_listener_;
};

}  // namespace vesk::contents::ingredient::ui::reward_slot
