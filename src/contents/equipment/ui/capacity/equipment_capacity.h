#pragma once
// The capacity line of the heroine's equipment inventory: every owned item of all types
// over the inventory's slots, the plus button until 300 slots, refreshed by the equipment
// manager's "buy_add_max".
#include <memory>

#include "contents/equipment/ui/capacity/stat_obj_capacity.h"

namespace vesk::contents::equipment::ui::capacity {

class equipment_capacity : public stat_obj_capacity {
 public:
  static std::shared_ptr<equipment_capacity> create(const std::shared_ptr<platform::texture>& in_bg_tex,
                                                    const std::shared_ptr<platform::texture>& in_btn_tex);

 protected:
  equipment_capacity() = default;
};

}  // namespace vesk::contents::equipment::ui::capacity
