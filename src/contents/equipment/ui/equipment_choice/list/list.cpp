/*
 * Supplies the choice grid with its cells. entries turns a card type into equipment indexes, make
 * wraps a list of indexes as cell entries and fills the grid with them, and make_item creates the
 * cell objects that show them.
 */
#include "contents/equipment/ui/equipment_choice/list/list.h"

#include <algorithm>

#include "contents/equipment/logic/data/equipment_data.h"
#include "contents/equipment/logic/data/local_data.h"
#include "contents/equipment/logic/equipment_card/equipment_card_enum.h"
#include "contents/equipment/ui/equipment_choice/list/item.h"
#include "contents/equipment/ui/screen_text.h"

namespace vesk::contents::equipment::ui::equipment_choice::list {

namespace eq = ::vesk::contents::equipment::logic;

list::list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport)
    : list(in_owner, std::move(in_viewport), ROWS) {}

// Lets the row count be chosen while columns and gaps stay the same; the constructor above passes
// ROWS.
list::list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport,
           unsigned in_rows)
    : listvh(in_owner, std::move(in_viewport), COLUMNS, in_rows, GAP, GAP, 0, GAP) {}

std::shared_ptr<::vesk::ui::gpu::list::list_item> list::make_item(
    const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  return std::make_shared<item>(in_atlas, this);
}

std::vector<int32_t> list::entries(int32_t in_card_type) {
  // The card type is first mapped to an equipment type, for which grades 0 to 4 are requested. If
  // the lookup gives no result, the list comes back empty.
  const int32_t type = eq::equipment_card::equipment_card_enum::get_equipment_type(in_card_type);
  auto records = eq::data::local_data::getInstance().get_pic_enable_data_vec_using_type_and_grade_minmax(type, 0, 4);
  std::vector<int32_t> out;
  if (!records) return out;
  std::stable_sort(records->begin(), records->end(),
                   [](const auto& a, const auto& b) { return a && b && a->grade() > b->grade(); });
  for (const auto& r : *records)
    if (r) out.push_back(r->index());
  return out;
}

bool list::make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any& in_data) {
  // Runs before the checks, so a call without an argument or without entries returns false with
  // the grid already reset.
  reset();
  if (!in_data.has_value()) return false;
  const auto indexes = entries_for(screen_text::int_arg(in_data));
  if (indexes.empty()) return false;
  std::vector<std::any> cells;
  // An entry carries only the index, and the cell looks up the record when it refreshes. The type
  // must stay item_info, which is the one item::set_info accepts.
  for (int32_t index : indexes) cells.emplace_back(item_info{index});
  fill(in_atlas, cells);
  return true;
}

}  // namespace vesk::contents::equipment::ui::equipment_choice::list
