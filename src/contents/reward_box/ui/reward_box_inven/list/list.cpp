/*
 * Turns the box inventory into a fixed run of grid entries and hands them to the base list, which
 * has its slots made by make_item. make takes a fresh picture of the inventory each time, while
 * refresh_cooltime touches just the countdowns of slots already on display.
 */
#include "contents/reward_box/ui/reward_box_inven/list/list.h"

#include <vector>

#include "contents/reward_box/logic/info/reward_box_info.h"
#include "contents/reward_box/logic/info/reward_box_info_manager.h"
#include "contents/reward_box/logic/reward_box_enum.h"
#include "contents/reward_box/ui/reward_box_inven/list/item.h"
#include "platform/display/display_object_container.h"

namespace vesk::contents::reward_box::ui::reward_box_inven::list {

list::list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport)
    : listvh(in_owner, std::move(in_viewport), COLUMNS, ROWS, 6, 5, 0, 0) {}

std::shared_ptr<::vesk::ui::gpu::list::list_item> list::make_item(
    const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  return std::make_shared<item>(in_atlas, this);
}

bool list::make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any&) {
  if (!in_atlas) return false;
  auto& boxes = logic::info::reward_box_info_manager::getInstance();
  std::vector<std::any> entries;
  // Counts the boxes actually found, so an index without a box leaves a free slot, not a gap. With
  // a capacity of 30 and 4 boxes, 26 free and 90 disabled entries follow, 120 in all.
  int32_t placed = 0;
  for (int32_t index : boxes.index_vec())
    if (auto box = boxes.get_info(index)) {
      entries.emplace_back(grid_entry{box, true});
      ++placed;
    }
  for (int32_t i = 0; i < boxes.max_count() - placed; ++i) entries.emplace_back(grid_entry{nullptr, true});
  for (int32_t i = 0; i < logic::reward_box_enum::MAX_COUNT - boxes.max_count(); ++i)
    entries.emplace_back(grid_entry{nullptr, false});
  return fill(in_atlas, entries);
}

bool list::refresh_cooltime() {
  // Only entries that a row sprite has built carry a countdown to redraw.
  for (std::size_t i = 0; i < item_count(); ++i)
    if (auto row = get_concrete_item(static_cast<int>(i)); row && row->layer() && row->layer()->parent())
      (void)row->refresh_cooltime();
  return true;
}

// Null when there is no item at the index or it is of another type, so callers check before use.
std::shared_ptr<item> list::get_concrete_item(int in_index) const {
  return std::dynamic_pointer_cast<item>(get_item(in_index));
}

}  // namespace vesk::contents::reward_box::ui::reward_box_inven::list
