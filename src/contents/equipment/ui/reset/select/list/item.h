#pragma once
// One cell of the option reset grid: an owned item (its picture) or an empty slot. A tap
// asks the owning grid to select it; a selected cell wears a frame. Made by the grid and
// reused across its rebuilds.
#include <cstdint>
#include <memory>

#include "contents/equipment/ui/pick/pic_cell.h"
#include "ui/common/pic/pic_equipment_with_bg.h"

namespace vesk::contents::equipment::logic::info {
class equipment_info;
}

namespace vesk::contents::equipment::ui::reset::select::list {

// What a cell shows: an owned item, or none for an empty slot.
struct cell_data {
  std::shared_ptr<logic::info::equipment_info> item;
};

class item : public pick::pic_cell<::vesk::ui::common::pic::pic_equipment_with_bg> {
 public:
  using pic_cell::pic_cell;
  // in_data: a cell_data.
  bool set_info(const std::any& in_data) override;
  bool refresh() override;
  // -1 for an empty slot.
  int32_t inventory_index() const { return inventory_index_; }
  int32_t equipment_index() const { return equipment_index_; }

 protected:
  void init() override;

 private:
  int32_t inventory_index_ = -1;
  int32_t equipment_index_ = -1;
  int32_t base_index_ = -1;
  int32_t grade_ = -1;
};

}  // namespace vesk::contents::equipment::ui::reset::select::list
