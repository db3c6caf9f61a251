#pragma once
// The trial battle screen's row of ring pet material counters: one slot, material type
// 0, counting what the current run won. Starts hidden and fades with the HUD.
#include <cstdint>
#include <map>
#include <memory>

#include "ui/common/ui_sprite.h"

namespace vesk::contents::equipment::ui::ring_pet_material {

class reward_slot;

class reward_slot_group : public ::vesk::ui::common::ui_sprite {
 public:
  static std::shared_ptr<reward_slot_group> create();
  ~reward_slot_group() override;

  // False for a value below 1 or a type without a slot.
  bool add_count(int32_t in_type, int32_t in_value);
  bool reset();
  // Shakes the slot of a type; false without that slot.
  bool start_shake(int32_t in_type);
  std::shared_ptr<reward_slot> get_slot(int32_t in_type) const;
  void dispose() override;

 protected:
  reward_slot_group() = default;
  void build();

 private:
  std::map<int32_t, std::shared_ptr<reward_slot>> slots_;
};

}  // namespace vesk::contents::equipment::ui::ring_pet_material
