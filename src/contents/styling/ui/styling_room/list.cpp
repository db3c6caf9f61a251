/*
 * Fills the styling room's grid with one cell per costume record. make() collects the records in
 * the table's index order, pads a short list with empty entries up to MIN_CELLS and passes
 * everything to the base list, which gets its cells from make_item().
 */
#include "contents/styling/ui/styling_room/list.h"

#include <vector>

#include "contents/styling/logic/data/local_data.h"
#include "contents/styling/logic/data/styling_data.h"
#include "contents/styling/ui/styling_room/item.h"

namespace vesk::contents::styling::ui::styling_room {

list::list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport)
    : listvh(in_owner, std::move(in_viewport), COLUMNS, ROWS, GAP, GAP, 0, 0) {}

std::shared_ptr<::vesk::ui::gpu::list::list_item> list::make_item(
    const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  return std::make_shared<item>(in_atlas, this);
}

bool list::make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any&) {
  if (!in_atlas) return false;
  const auto& table = logic::data::local_data::getInstance();
  std::vector<std::any> entries;
  for (int32_t index : table.index_vec()) {
    if (index < 0) continue;
    if (auto record = table.get_data_using_index(index)) entries.emplace_back(record);
  }
  while (entries.size() < MIN_CELLS) entries.emplace_back(empty_entry{});
  // The old content goes before the new entries come; a null atlas returns earlier and leaves the
  // grid as it was.
  reset();
  fill(in_atlas, entries);
  return true;
}

}  // namespace vesk::contents::styling::ui::styling_room
