/*
 * Supplies the choice grid with the catalogue's cells and entries. The base class asks
 * entries_for, which forwards to the static entries, so the order can also be had without a grid.
 */
#include "contents/equipment/ui/album_debug/list/list.h"

#include <algorithm>

#include "contents/equipment/logic/data/equipment_data.h"
#include "contents/equipment/logic/data/local_data.h"
#include "contents/equipment/ui/album_debug/list/item.h"

namespace vesk::contents::equipment::ui::album_debug::list {

namespace eq = ::vesk::contents::equipment::logic;

list::list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport)
    : equipment_choice::list::list(in_owner, std::move(in_viewport), ROWS) {}

std::shared_ptr<::vesk::ui::gpu::list::list_item> list::make_item(
    const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  return std::make_shared<item>(in_atlas, this);
}

std::vector<int32_t> list::entries(int32_t in_type) {
  std::vector<int32_t> out;
  auto records = eq::data::local_data::getInstance().get_data_vec_using_type(in_type);
  // A type without records gives an empty list, not an error.
  if (!records) return out;
  for (const auto& r : *records)
    if (r) out.push_back(r->index());
  // Both comparisons are strict, as std::sort requires. Grade 3 index 1, grade 2 index 9 and grade
  // 2 index 5 come out as 1, 9, 5.
  std::sort(out.begin(), out.end(), [](int32_t a, int32_t b) {
    auto& table = eq::data::local_data::getInstance();
    const int32_t ga = table.get_data(a)->grade();
    const int32_t gb = table.get_data(b)->grade();
    return ga != gb ? ga > gb : a > b;
  });
  return out;
}

}  // namespace vesk::contents::equipment::ui::album_debug::list
