/*
 * Shows the owned items of one equipment type by handing nearly all the work to the shared frame_,
 * which holds the list, the sort control and the capacity line. create builds the frame, init_etc
 * then gives it the grid, and refresh sets the type to show. Each rebuild runs back through
 * make_grid, which joins the stored type with the sort order the frame passes in. The item calls
 * go straight to the grid and do nothing while there is none.
 */
#include "contents/equipment/ui/equipment_manage/inventory/inventory.h"

#include <any>

#include "contents/equipment/ui/capacity/equipment_capacity.h"
#include "contents/equipment/ui/reset/select/list/item.h"
#include "contents/equipment/ui/reset/select/list/list.h"
#include "ui/common/align_btn/obj/align_data.h"
#include "ui/common/list_obj.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::equipment_manage::inventory {

using kit = ::vesk::ui::util::gpu::util;
using grid_list = reset::select::list::list;
using grid_item = reset::select::list::item;
using ::vesk::ui::common::align_btn::obj::align_data;

namespace {
// The gap is counted once per column, so the width includes one after the last column too.
constexpr double LIST_W = grid_list::COLUMNS * (grid_item::WIDTH + grid_list::GAP);

// Both create and joins take their names and windows from here, so the buttons and the joins that
// open their picks stay matched.
inventory_frame::inventory_frame::bulk_joins bulk() {
  return {inventory::SELL_JOIN, inventory::SELL_OPENS, inventory::DISASSEMBLE_JOIN, inventory::DISASSEMBLE_OPENS};
}
}  // namespace

std::shared_ptr<inventory> inventory::create(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                             int32_t in_equipment_set_index) {
  auto out = platform::make_node<inventory>();
  out->equipment_set_index_ = in_equipment_set_index;
  out->frame_.build(
      out.get(), in_atlas, {WIDTH, HEIGHT, "equipment/", bulk(), false},
      [](const auto& in_bg, const auto& in_plus) { return capacity::equipment_capacity::create(in_bg, in_plus); });
  return out;
}

// in_find is kept and run at each lookup, so the joins can be made before the inventory exists. An
// empty in_find or a null answer gives a null frame.
std::vector<::vesk::contents::equipment::api::panel_join> inventory::joins(std::function<const inventory*()> in_find) {
  return inventory_frame::inventory_frame::joins(bulk(), [in_find]() -> const inventory_frame::inventory_frame* {
    const auto* found = in_find ? in_find() : nullptr;
    return found ? &found->frame() : nullptr;
  });
}

bool inventory::init_etc() {
  (void)frame_.init_list(
      this,
      [](::vesk::ui::common::list_obj* in_holder, double in_list_y) {
        // The list's background fills what is left below in_list_y: with a start of 40, 270 - 40
        // leaves 230.
        return std::make_shared<grid_list>(in_holder,
                                           kit::make_list_bg(in_holder, 0, in_list_y, LIST_W, HEIGHT - in_list_y));
      },
      [this](int in_sort_kind, int in_direction) { (void)make_grid(in_sort_kind, in_direction); });
  return true;
}

std::shared_ptr<grid_list> inventory::grid() const {
  const auto& holder = frame_.list_holder();
  return holder ? std::dynamic_pointer_cast<grid_list>(holder->get_list()) : nullptr;
}

// The unchecked cast relies on the maker that create passes to the frame; change the two together.
std::shared_ptr<capacity::equipment_capacity> inventory::capacity() const {
  return std::static_pointer_cast<capacity::equipment_capacity>(frame_.capacity());
}

bool inventory::make_grid(int in_sort_kind, int in_direction) {
  return frame_.make_grid(
      std::any(reset::select::list::request{equipment_type_, align_data(in_sort_kind, in_direction)}));
}

bool inventory::refresh(int32_t in_equipment_type) {
  // Stored before the frame refreshes, because make_grid reads it when the callback runs; the
  // other order would rebuild the grid for the previous type.
  equipment_type_ = in_equipment_type;
  frame_.refresh([this](int in_sort_kind, int in_direction) { (void)make_grid(in_sort_kind, in_direction); });
  return true;
}

// The result tells only that the index was not negative: it is true even when there is no grid or
// the grid does not hold the item.
bool inventory::refresh_item(int32_t in_inventory_index) {
  if (in_inventory_index < 0) return false;
  if (auto g = grid()) (void)g->refresh_item(in_inventory_index);
  return true;
}

bool inventory::select_item(int32_t in_inventory_index) {
  if (in_inventory_index < 0) return false;
  if (auto g = grid()) (void)g->select_using_inventory_index(in_inventory_index);
  return true;
}

bool inventory::unselect_item() {
  if (auto g = grid()) (void)g->unselect();
  return true;
}

grid_item* inventory::get_equipment_slot(int32_t in_equipment_index) const {
  const auto g = grid();
  return g ? g->get_enable_slot(in_equipment_index) : nullptr;
}

}  // namespace vesk::contents::equipment::ui::equipment_manage::inventory
