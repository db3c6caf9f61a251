/*
 * Turns a cell_data into one grid cell: set_info copies the item's indices and grade, and refresh
 * paints them, or hides the picture when the inventory index is -1.
 */
#include "contents/equipment/ui/reset/select/list/item.h"

#include "contents/equipment/logic/info/equipment_info.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::reset::select::list {

using kit = ::vesk::ui::util::gpu::util;

void item::init() {
  add_face_and_pic();
  add_grid_cover();
  (void)refresh();
}

bool item::set_info(const std::any& in_data) {
  const auto* data = std::any_cast<cell_data>(&in_data);
  if (!data) return false;
  const auto& info = data->item;
  inventory_index_ = info ? info->inventory_index() : -1;
  equipment_index_ = info ? info->equipment_index() : -1;
  base_index_ = info ? info->base_index() : -1;
  grade_ = info ? info->grade() : -1;
  // Cells are reused, so the selected look of the last item must not pass to the new one.
  is_select_ = false;
  (void)refresh();
  return true;
}

bool item::refresh() {
  if (!layer_) return false;
  if (pic_) {
    pic_->set_visible(inventory_index_ >= 0);
    if (inventory_index_ >= 0) pic_->set_info(equipment_index_, base_index_, grade_);
  }
  show_cover();
  return true;
}

}  // namespace vesk::contents::equipment::ui::reset::select::list
