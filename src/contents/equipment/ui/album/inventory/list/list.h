#pragma once
// The album catalogue grid: one cell per record of the equipment table in table order,
// fourteen to a row, seven rows of cell sprites recycled as it scrolls. Owned by the
// catalogue's list holder.
#include <cstdint>
#include <memory>

#include "contents/equipment/ui/album/keep_scroll_list.h"
#include "ui/gpu/list/listvh.h"

namespace vesk::contents::equipment::ui::album::inventory::list {

class list : public keep_scroll_list<::vesk::ui::gpu::list::listvh> {
 public:
  static constexpr unsigned COLUMNS = 14;
  static constexpr unsigned ROWS = 7;
  static constexpr double GAP = 8;
  list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport);
  bool make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any& in_data = {}) override;
  // Redraws the cells whose album entry has that index; how many did.
  int refresh_item_using_inventory_index(int32_t in_album_index);

 protected:
  std::shared_ptr<::vesk::ui::gpu::list::list_item> make_item(
      const std::shared_ptr<platform::texture_atlas>& in_atlas) override;
};

}  // namespace vesk::contents::equipment::ui::album::inventory::list
