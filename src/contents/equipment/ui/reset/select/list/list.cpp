#include "contents/equipment/ui/reset/select/list/list.h"

#include <algorithm>
#include <vector>

#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/logic/info/equipment_info.h"
#include "contents/equipment/logic/info/equipment_info_manager.h"
#include "contents/equipment/logic/info/equipment_info_struct.h"
#include "contents/equipment/ui/reset/select/list/item.h"
#include "ui/common/align_btn/align_btn_equipment.h"

namespace vesk::contents::equipment::ui::reset::select::list {

using ::vesk::ui::common::align_btn::align_btn_equipment;

list::list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport)
    : listvh(in_owner, std::move(in_viewport), COLUMNS, ROWS, GAP, GAP) {}

std::shared_ptr<::vesk::ui::gpu::list::list_item> list::make_item(
    const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  return std::make_shared<item>(in_atlas, this);
}

bool list::make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any& in_data) {
  // A rebuild may put another item in the selected cell: the selection goes.
  unselect();
  reset();
  const auto* req = std::any_cast<request>(&in_data);
  if (!req || req->type < 0 || !req->align_data) return false;
  std::vector<std::shared_ptr<logic::info::equipment_info>> items;
  if (const auto* bucket = logic::info::equipment_info_manager::getInstance().get_item(req->type)) {
    for (int32_t index : bucket->index_vec()) {
      if (index < 0) continue;
      if (auto info = bucket->get_info_using_inventory_index(index)) items.push_back(std::move(info));
    }
  }
  const bool by_lv = req->align_data->type() == align_btn_equipment::TYPE_REINFORCEMENT_LV;
  const bool ascending = req->align_data->sort() == 0;
  std::stable_sort(items.begin(), items.end(), [by_lv, ascending](const auto& in_a, const auto& in_b) {
    const int32_t a = by_lv ? in_a->reinforcement_lv() : in_a->grade();
    const int32_t b = by_lv ? in_b->reinforcement_lv() : in_b->grade();
    return ascending ? a < b : a > b;
  });
  std::vector<std::any> entries;
  for (auto& info : items) entries.emplace_back(cell_data{info});
  while (entries.size() < DEFAULT_ITEM_COUNT) entries.emplace_back(cell_data{});
  return fill(in_atlas, entries);
}

bool list::select(item* in_cell) {
  if (!in_cell) return false;
  if (in_cell == selected_) return true;
  if (selected_) selected_->unselect();
  in_cell->select();
  selected_ = in_cell;
  (void)logic::equipment_manager::getInstance().dispatch_touch(in_cell->inventory_index(), -1);
  return true;
}

bool list::unselect() {
  if (!selected_) return false;
  selected_->unselect();
  selected_ = nullptr;
  return true;
}

bool list::select_using_inventory_index(int32_t in_inventory_index) {
  if (in_inventory_index < 0) return false;
  for (std::size_t i = 0; i < item_count(); ++i) {
    auto* cell = dynamic_cast<item*>(get_item(static_cast<int>(i)).get());
    if (!cell || cell->inventory_index() != in_inventory_index) continue;
    if (selected_ && selected_ != cell) selected_->unselect();
    cell->select();
    selected_ = cell;
    return true;
  }
  return false;
}

bool list::refresh_item(int32_t in_inventory_index) {
  if (in_inventory_index < 0) return false;
  for (std::size_t i = 0; i < item_count(); ++i) {
    auto* cell = dynamic_cast<item*>(get_item(static_cast<int>(i)).get());
    if (!cell || cell->inventory_index() != in_inventory_index) continue;
    const bool was_selected = cell->is_select();
    (void)cell->set_info(cell_data{
        logic::info::equipment_info_manager::getInstance().get_info_using_inventory_index(in_inventory_index)});
    if (was_selected) cell->select();
    return true;
  }
  return false;
}

item* list::get_enable_slot(int32_t in_equipment_index) const {
  if (in_equipment_index < 0) return nullptr;
  for (std::size_t i = 0; i < item_count(); ++i) {
    auto* cell = dynamic_cast<item*>(get_item(static_cast<int>(i)).get());
    if (cell && cell->inventory_index() >= 0 && cell->equipment_index() == in_equipment_index) return cell;
  }
  return nullptr;
}

bool list::clear() {
  selected_ = nullptr;
  return listvh::clear();
}

}  // namespace vesk::contents::equipment::ui::reset::select::list
