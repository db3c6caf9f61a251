#pragma once
// The option reset grid: 5 columns of recycled cells over 8 rows, every owned item of one
// equipment type in the chosen order, padded with empty cells to 35. Selecting a cell
// announces its item with the equipment manager's "touch". Owned by the selection pane.
#include <cstdint>
#include <memory>
#include <optional>

#include "contents/equipment/ui/pick/pick_list.h"
#include "contents/equipment/ui/reset/select/list/item.h"
#include "ui/common/align_btn/obj/align_data.h"

namespace vesk::contents::equipment::ui::reset::select::list {

// What the pane asks the grid for: an equipment type and an order.
struct request {
  int type = -1;
  std::optional<::vesk::ui::common::align_btn::obj::align_data> align_data;
};

// Five cells to a row, at least 35.
class list : public pick::item_grid<item, 5, 35> {
 public:
  using item_grid::item_grid;
  // in_data: a request; false (empty grid) for none, a negative type or no order.
  bool make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any& in_data) override;
  // select announces the cell with the equipment manager's "touch".
  // The cell of that owned item takes the selected look without announcing it; false
  // when no cell shows it.
  bool select_using_inventory_index(int32_t in_inventory_index);
  // Redraws the cell of that owned item from its current record; false when none shows it.
  bool refresh_item(int32_t in_inventory_index);
  // The first cell showing an item of that equipment record, or null.
  item* get_enable_slot(int32_t in_equipment_index) const;
  // The cells the last build filled (items and empty slots), in grid order.
  unsigned entry_count() const { return info_index(); }

 protected:
  void announce(item& in_cell) override;
};

}  // namespace vesk::contents::equipment::ui::reset::select::list
