#pragma once
// The capacity line of the ring pet inventory: the ring pets held over the inventory's
// slots, the plus button until 300 slots (20 more for star stones), refreshed by the
// ring pet manager's "buy_add_max". Owned by its inventory panel.
#include <memory>

#include "contents/equipment/ui/capacity/stat_obj_capacity.h"

namespace vesk::contents::equipment::ui::ring_pet::inventory {

class ring_pet_capacity : public capacity::stat_obj_capacity {
 public:
  static std::shared_ptr<ring_pet_capacity> create(const std::shared_ptr<platform::texture>& in_bg_tex,
                                                   const std::shared_ptr<platform::texture>& in_btn_tex);

 protected:
  ring_pet_capacity() = default;
  bool show_add_max_confirm_popup() override;
  bool set_text() override;
  bool is_already_max() const override;
  platform::listener_handle listen_purchase() override;
};

}  // namespace vesk::contents::equipment::ui::ring_pet::inventory
