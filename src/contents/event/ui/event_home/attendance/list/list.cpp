/*
 * Turns the attendance table into cells: make() gathers the rows in table order and hands them to
 * the base class as entries, and make_item() supplies the cell type that can read them.
 */
#include "contents/event/ui/event_home/attendance/list/list.h"

#include <vector>

#include "contents/event/logic/attendance/attendance_data.h"
#include "contents/event/logic/attendance/local_data.h"
#include "contents/event/ui/event_home/attendance/list/item.h"

namespace vesk::contents::event::ui::event_home::attendance::list {

list::list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport)
    : listvh(in_owner, std::move(in_viewport), COLUMNS, ROWS, GAP_H, GAP_V, 0, 0) {}

std::shared_ptr<::vesk::ui::gpu::list::list_item> list::make_item(
    const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  return std::make_shared<item>(in_atlas, this);
}

bool list::make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any& in_data) {
  const auto* table = std::any_cast<const logic::attendance::local_data*>(&in_data);
  // Both an argument of another type and a null table empty the grid, so no cells of an earlier
  // table remain.
  if (!table || !*table) {
    reset();
    return false;
  }
  std::vector<std::any> entries;
  // Negative indexes and indexes without a row are skipped, so they leave no gap in the grid.
  for (int32_t i : (*table)->index_vec())
    if (i >= 0)
      if (auto row = (*table)->get_data_using_index(i)) entries.emplace_back(row);
  fill(in_atlas, entries);
  return true;
}

}  // namespace vesk::contents::event::ui::event_home::attendance::list
