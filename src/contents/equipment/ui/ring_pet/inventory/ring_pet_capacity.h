#pragma once
// The capacity line of the ring pet inventory: the ring pets held over the inventory's
// slots, the plus button until 300 slots (20 more for star stones), refreshed by the
// ring pet manager's "buy_add_max". Owned by its inventory panel.
#include <memory>

#include "contents/equipment/ui/capacity/stat_obj_capacity.h"

namespace vesk::contents::equipment::ui::ring_pet::inventory {

std::shared_ptr<capacity::stat_obj_capacity> make_ring_pet_capacity(
    const std::shared_ptr<platform::texture>& in_bg_tex, const std::shared_ptr<platform::texture>& in_btn_tex);

}  // namespace vesk::contents::equipment::ui::ring_pet::inventory
