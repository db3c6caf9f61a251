/*
 * Turns the album page table into rows and passes single-entry changes on to them. A full build
 * goes through make, which hands the pages to refill, while refresh_item_using_equipment_index
 * updates the existing rows without a rebuild.
 */
#include "contents/equipment/ui/album/overview/list/list.h"

#include <vector>

#include "contents/equipment/logic/equipment_album_data/equipment_album_data.h"
#include "contents/equipment/logic/equipment_album_data/local_data.h"
#include "contents/equipment/logic/equipment_album_info/equipment_album_info_manager.h"
#include "contents/equipment/logic/info/equipment_info.h"
#include "contents/equipment/ui/album/overview/list/item.h"

namespace vesk::contents::equipment::ui::album::overview::list {

namespace eq = ::vesk::contents::equipment::logic;

list::list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport)
    : keep_scroll_list(in_owner, std::move(in_viewport), ROWS, GAP, 0, GAP) {}

std::shared_ptr<::vesk::ui::gpu::list::list_item> list::make_item(
    const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  return std::make_shared<item>(in_atlas, this);
}

bool list::make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any&) {
  auto& table = eq::equipment_album_data::local_data::getInstance();
  std::vector<std::any> rows;
  // An index without a page is skipped, so the list has no blank row for it.
  for (int32_t index : table.index_vec())
    if (auto page = table.get_data_using_index(index)) rows.emplace_back(page);
  return refill(in_atlas, rows);
}

bool list::refresh_item_using_equipment_index(int32_t in_equipment_index) {
  if (in_equipment_index < 0) return false;
  const auto entry =
      eq::equipment_album_info::equipment_album_info_manager::getInstance().get_info_using_equipment_index(
          in_equipment_index);
  if (!entry) return false;
  for (std::size_t i = 0; i < item_count(); ++i) {
    // The static cast holds because make_item creates nothing but this list's own item type.
    auto row = std::static_pointer_cast<item>(get_item(static_cast<int>(i)));
    // The reward colour is worked out again only for rows whose slot group reported the change,
    // since other pages' completion does not depend on it.
    if (row && row->refresh_slot_have(in_equipment_index, entry->reinforcement_lv())) row->check_all_have();
  }
  // True means the album entry was found, even if no row took the change.
  return true;
}

}  // namespace vesk::contents::equipment::ui::album::overview::list
