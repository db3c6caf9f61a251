/*
 * Fills a scrolling grid with one cell per row of the material table. make() collects the rows as
 * std::any entries and passes them to fill(), while make_item() supplies the cells that show them.
 */
#include "contents/material/ui/inven/list/list.h"

#include <vector>

#include "contents/material/logic/data/local_data.h"
#include "contents/material/logic/data/material_data.h"
#include "contents/material/ui/inven/list/item.h"

namespace vesk::contents::material::ui::inven::list {

list::list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport)
    : listvh(in_owner, std::move(in_viewport), COLUMNS, ROWS, GAP, GAP, 0, 0) {}

std::shared_ptr<::vesk::ui::gpu::list::list_item> list::make_item(
    const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  return std::make_shared<item>(in_atlas, this);
}

bool list::make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any&) {
  auto& table = logic::data::local_data::getInstance();
  (void)table.get_data_using_index(0);  // the first lookup loads the table
  std::vector<std::any> entries;
  // Follows the table's own index order. An index whose lookup gives null is left out, so no cell
  // gets an empty entry.
  for (int32_t index : table.index_vec())
    if (auto row = table.get_data_using_index(index)) entries.emplace_back(row);
  fill(in_atlas, entries);
  return true;
}

}  // namespace vesk::contents::material::ui::inven::list
