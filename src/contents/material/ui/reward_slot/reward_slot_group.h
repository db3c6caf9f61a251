#pragma once
// The boss dungeon's row of boss material counters: a slot appears at the end of the
// row (70 px apart) on the first drop of its material in a run and counts the drops;
// "slot_shake" shakes it. Reset empties the row. Starts hidden; fades with the HUD.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/event_dispatcher.h"
#include "ui/common/ui_sprite.h"

namespace vesk::contents::material::ui::reward_slot {

class reward_slot;

class reward_slot_group : public ::vesk::ui::common::ui_sprite {
 public:
  static constexpr double STEP = 70;
  static std::shared_ptr<reward_slot_group> create();
  ~reward_slot_group() override;

  bool reset();
  // False below 1 or without a slot of that index; never makes a slot.
  bool add_count(int32_t in_index, int32_t in_value);
  std::shared_ptr<reward_slot> get_slot(int32_t in_index) const;
  const std::vector<std::shared_ptr<reward_slot>>& slots() const { return slots_; }
  bool is_listening() const { return did_add_event_; }
  void dispose() override;

 protected:
  reward_slot_group() = default;
  void build();

 private:
  bool add_event();
  bool remove_event();
  void on_count_add(int32_t in_index, int32_t in_count);

  std::vector<std::shared_ptr<reward_slot>> slots_;
  bool did_add_event_ = false;
  platform::listener_handle count_listener_;
  platform::listener_handle shake_listener_;
};

}  // namespace vesk::contents::material::ui::reward_slot
