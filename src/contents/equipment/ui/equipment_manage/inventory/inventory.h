#pragma once
// The heroine's item inventory of the equipment management panel: the owned items of
// one equipment type in a scrolling grid with the sort control, the capacity line and the
// bulk sale and bulk disassembly buttons, which open their picks through the joins of the
// window holding it (joins). A tap on an item announces it with the equipment manager's
// "touch". Owned by the management panel, which builds the grid
// (init_etc) once the window has its layout.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/ui/inventory_frame/inventory_frame.h"
#include "platform/display/display_object_container.h"

namespace vesk::contents::equipment::ui::capacity {
class equipment_capacity;
}
namespace vesk::contents::equipment::ui::reset::select::list {
class item;
class list;
}  // namespace vesk::contents::equipment::ui::reset::select::list

namespace vesk::contents::equipment::ui::equipment_manage::inventory {

class inventory : public inventory_frame::framed_inventory<platform::display_object_container> {
 public:
  static constexpr double WIDTH = 600;
  static constexpr double HEIGHT = 270;
  // The windows its bulk buttons show: the bulk sale's and the bulk disassembly's picks.
  static constexpr unsigned SELL_OPENS = ::vesk::common_lib::popup::popup_enums::POPUP_EQUIPMENT_SELECT_SELL;
  static constexpr unsigned DISASSEMBLE_OPENS =
      ::vesk::common_lib::popup::popup_enums::POPUP_EQUIPMENT_SELECT_DISASSEMBLE;
  // The names the window holding it joins its bulk buttons by.
  static constexpr const char* SELL_JOIN = "select_sell";
  static constexpr const char* DISASSEMBLE_JOIN = "select_disassemble";

  // The joins of its bulk buttons; in_find answers the inventory as it stands (null before
  // the panel holding it is built).
  static std::vector<::vesk::contents::equipment::api::panel_join> joins(std::function<const inventory*()> in_find);

  static std::shared_ptr<inventory> create(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                           int32_t in_equipment_set_index);
  bool init_etc();
  void show() { show_frame(); }
  void hide() { hide_frame(); }
  // Rebuilds the grid for the type in the sort control's order and redraws the capacity.
  bool refresh(int32_t in_equipment_type);
  bool refresh_item(int32_t in_inventory_index);
  bool select_item(int32_t in_inventory_index);
  bool unselect_item();
  // The grid's cell showing an item of that record (tutorial pointing), or null.
  reset::select::list::item* get_equipment_slot(int32_t in_equipment_index) const;

  int32_t equipment_type() const { return equipment_type_; }
  int32_t equipment_set_index() const { return equipment_set_index_; }
  std::shared_ptr<reset::select::list::list> grid() const;
  std::shared_ptr<capacity::equipment_capacity> capacity() const;

 protected:
  inventory() = default;

 private:
  bool make_grid(int in_sort_kind, int in_direction);

  int32_t equipment_set_index_ = -1;
  int32_t equipment_type_ = -1;
};

}  // namespace vesk::contents::equipment::ui::equipment_manage::inventory
