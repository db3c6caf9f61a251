#pragma once
// The slot of the ring pet material a reinforcement step needs: the frame, the
// material's picture, the needed count and a grey filter while fewer are owned. A tap on
// the frame opens the material's detail popup, filled or empty.
#include <cstdint>
#include <memory>

#include "contents/equipment/ui/reinforcement/ingredient/need_slot.h"

namespace vesk::contents::equipment::ui::ring_pet::reinforcement {

class ring_pet_material_slot : public ui::reinforcement::ingredient::need_slot {
 public:
  static constexpr double SIZE = 53;

  static std::shared_ptr<ring_pet_material_slot> create();

  // False, with nothing changed, for a need below 1.
  bool set_info(int32_t in_need);

 protected:
  ring_pet_material_slot() = default;
  void on_touch(const platform::common_event& in_event) override;
};

}  // namespace vesk::contents::equipment::ui::ring_pet::reinforcement
