/*
 * Fills the catalogue grid from the equipment table and redraws single cells when an album entry
 * changes. make rebuilds all entries through refill, which keeps the scroll position, while
 * refresh_item_using_inventory_index touches only matching cells.
 */
#include "contents/equipment/ui/album/inventory/list/list.h"

#include <vector>

#include "contents/equipment/logic/data/local_data.h"
#include "contents/equipment/ui/album/inventory/list/item.h"

namespace vesk::contents::equipment::ui::album::inventory::list {

namespace eq = ::vesk::contents::equipment::logic;

// Fourteen cells of 70 with 13 gaps of 8 make a row 1084 wide; changing COLUMNS, GAP or the cell
// width changes that sum.
list::list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport)
    : keep_scroll_list(in_owner, std::move(in_viewport), COLUMNS, ROWS, GAP, GAP, 0, GAP) {}

std::shared_ptr<::vesk::ui::gpu::list::list_item> list::make_item(
    const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  return std::make_shared<item>(in_atlas, this);
}

bool list::make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any&) {
  auto& table = eq::data::local_data::getInstance();
  std::vector<std::any> cells;
  // Indices without a record are left out, so a cell's position need not equal its place in
  // index_vec. The result is false when no record remains.
  for (int32_t index : table.index_vec())
    if (table.get_data(index)) cells.emplace_back(item_info{index});
  return refill(in_atlas, cells);
}

int list::refresh_item_using_inventory_index(int32_t in_album_index) {
  if (in_album_index < 0) return 0;
  int count = 0;
  for (std::size_t i = 0; i < item_count(); ++i) {
    auto cell = std::static_pointer_cast<item>(get_item(static_cast<int>(i)));
    // Each cell's album index is looked up at this moment, so a kind that has just entered the
    // album is matched too. A cell whose refresh returns false, such as one without a layer, is
    // not counted.
    if (cell && cell->inventory_index() == in_album_index && cell->refresh()) ++count;
  }
  return count;
}

}  // namespace vesk::contents::equipment::ui::album::inventory::list
