/*
 * Fills the reset grid with the owned items of one equipment type and finds its cells again by
 * inventory or equipment index. make collects the items and leaves order and padding to
 * fill_sorted; a picked cell goes out through announce.
 */
#include "contents/equipment/ui/reset/select/list/list.h"

#include <vector>

#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/logic/info/equipment_info.h"
#include "contents/equipment/logic/info/equipment_info_manager.h"
#include "contents/equipment/logic/info/equipment_info_struct.h"

namespace vesk::contents::equipment::ui::reset::select::list {

bool list::make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any& in_data) {
  const auto* req = restart<request>(in_data);
  if (!req || req->type < 0 || !req->align_data) return false;
  std::vector<std::shared_ptr<logic::info::equipment_info>> items;
  if (const auto* bucket = logic::info::equipment_info_manager::getInstance().get_item(req->type)) {
    for (int32_t index : bucket->index_vec()) {
      // Negative indices and indices without a record are skipped, so no null item reaches the
      // sort.
      if (index < 0) continue;
      if (auto info = bucket->get_info_using_inventory_index(index)) items.push_back(std::move(info));
    }
  }
  // The lambda wraps each item for its cell; the empty cell_data fills the padding, so 12 items
  // are followed by 23 empty cells.
  return fill_sorted(
      in_atlas, std::move(items), *req->align_data, [](const auto& in_info) { return cell_data{in_info}; },
      std::any(cell_data{}));
}

void list::announce(item& in_cell) {
  (void)logic::equipment_manager::getInstance().dispatch_touch(in_cell.inventory_index(), -1);
}

bool list::select_using_inventory_index(int32_t in_inventory_index) {
  auto* cell = cell_of(in_inventory_index);
  if (!cell) return false;
  // The old cell gives up its look first, so one cell at most stays selected.
  if (selected_ && selected_ != cell) selected_->unselect();
  cell->select();
  selected_ = cell;
  return true;
}

bool list::refresh_item(int32_t in_inventory_index) {
  auto* cell = cell_of(in_inventory_index);
  if (!cell) return false;
  // set_info clears the selection, so it is noted before and put back after.
  const bool was_selected = cell->is_select();
  (void)cell->set_info(
      cell_data{logic::info::equipment_info_manager::getInstance().get_info_using_inventory_index(in_inventory_index)});
  if (was_selected) cell->select();
  return true;
}

item* list::get_enable_slot(int32_t in_equipment_index) const {
  // Empty slots carry -1 as well, so a negative index is refused.
  if (in_equipment_index < 0) return nullptr;
  return find_cell([in_equipment_index](const item& in_cell) {
    return in_cell.inventory_index() >= 0 && in_cell.equipment_index() == in_equipment_index;
  });
}

}  // namespace vesk::contents::equipment::ui::reset::select::list
