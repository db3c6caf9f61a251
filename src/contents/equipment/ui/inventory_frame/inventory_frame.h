#pragma once
// What the item inventories of the equipment feature share (the management panel's
// equipment grid, the pet card's ring and ring-pet pages): the capacity line at the top
// left, the bulk sale and bulk disassembly buttons at the top right, the sort control
// beside the capacity and, under the top row, the scrolling grid in the sort control's
// order. The inventory that holds it gives the pictures' folder, its capacity line, its
// grid and what a new order asks of the grid; the parts are children of that inventory.
// A bulk button's tap runs its join in the window holding the inventory (joins lists
// them): placed in no window, or in one that did not join them, it opens nothing.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "contents/equipment/api/panel_joins.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::platform {
class display_object_container;
class texture;
class texture_atlas;
}  // namespace vesk::platform
namespace vesk::ui::common {
class list_obj;
}
namespace vesk::ui::common::align_btn {
class align_btn_equipment;
}
namespace vesk::ui::gpu::list {
class list;
}
namespace vesk::ui::util::gpu {
class text_button;
}
namespace vesk::contents::equipment::ui::capacity {
class stat_obj_capacity;
}

namespace vesk::contents::equipment::ui::inventory_frame {

class inventory_frame {
 public:
  // The bulk buttons' joins: their names in the window holding the inventory and the windows
  // they open (the bulk sale's and the bulk disassembly's picks).
  struct bulk_joins {
    std::string sell_join;
    unsigned sell_opens = 0;
    std::string disassemble_join;
    unsigned disassemble_opens = 0;
  };
  struct layout {
    double width = 0;
    double height = 0;
    // Where the capacity and bulk button pictures are in the atlas ("equipment/", "inven/").
    std::string folder;
    bulk_joins bulk;
    // Whether the capacity line listens while the inventory is shown.
    bool capacity_follows_show = false;
  };
  using capacity_maker = std::function<std::shared_ptr<capacity::stat_obj_capacity>(
      const std::shared_ptr<platform::texture>& in_bg, const std::shared_ptr<platform::texture>& in_plus)>;
  // The grid for a list top of in_list_y, made in the list holder.
  using grid_maker = std::function<std::shared_ptr<::vesk::ui::gpu::list::list>(::vesk::ui::common::list_obj* in_holder,
                                                                                double in_list_y)>;
  using order_taker = std::function<void(int in_sort_kind, int in_direction)>;

  // The joins of the bulk buttons of the frame in_find answers as it stands (null before the
  // inventory is built), named and opening as in_bulk says: each answers its button while it
  // shows, null while hidden. The window holding the inventory joins them where it places it.
  static std::vector<::vesk::contents::equipment::api::panel_join> joins(
      const bulk_joins& in_bulk, std::function<const inventory_frame*()> in_find);

  // The capacity line and the bulk buttons on in_owner; nothing without an atlas.
  void build(platform::display_object_container* in_owner, std::shared_ptr<platform::texture_atlas> in_atlas,
             layout in_layout, const capacity_maker& in_make_capacity);
  // The sort control (grade, highest first) and the list holder with its grid; a new order
  // goes to in_on_order while in_owner lives. False when there is no atlas.
  bool init_list(platform::display_object_container* in_owner, const grid_maker& in_make_grid,
                 std::function<void(int, int)> in_on_order);
  // The order the sort control shows (grade, highest first without one) to in_make, then the
  // capacity redrawn.
  void refresh(const order_taker& in_make);
  void refresh_scroll();
  // Rebuilds the grid for in_request (the grid's own request record) and its scroll;
  // false without a list holder or when the grid shows nothing.
  bool make_grid(const std::any& in_request);
  // The list's events (and the capacity's, where it follows) on or off with the visibility.
  void show(platform::display_object_container* in_owner);
  void hide(platform::display_object_container* in_owner);
  // Hides the parts (as hide does) and lets them go.
  void dispose(platform::display_object_container* in_owner);

  bool has_list() const { return list_obj_ != nullptr; }
  bool did_add_event() const { return did_add_event_; }
  const std::shared_ptr<platform::texture_atlas>& atlas() const { return atlas_; }
  const std::shared_ptr<capacity::stat_obj_capacity>& capacity() const { return capacity_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_sell() const { return btn_sell_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_disassemble() const { return btn_disassemble_; }
  const std::shared_ptr<::vesk::ui::common::align_btn::align_btn_equipment>& align_btn() const { return btn_align_; }
  const std::shared_ptr<::vesk::ui::common::list_obj>& list_holder() const { return list_obj_; }

 private:
  std::shared_ptr<platform::texture_atlas> atlas_;
  layout layout_;
  bool did_add_event_ = false;
  std::shared_ptr<capacity::stat_obj_capacity> capacity_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_sell_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_disassemble_;
  std::shared_ptr<::vesk::ui::common::align_btn::align_btn_equipment> btn_align_;
  std::shared_ptr<::vesk::ui::common::list_obj> list_obj_;
  std::vector<platform::listener_handle> listeners_;
};

// An inventory that holds the frame (Base: the node it is): shown and hidden with the
// frame's events (its show and hide call show_frame and hide_frame: an inventory whose
// Base declares show and hide overrides them, one whose Base does not just has them), its
// parts let go with it, and the frame's buttons, sort control and list holder at hand.
template <class Base>
class framed_inventory : public Base {
 public:
  void dispose() override {
    if (this->is_disposed()) return;
    frame_.dispose(this);
    Base::dispose();
  }

  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_select_sell() const { return frame_.btn_sell(); }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_select_disassemble() const {
    return frame_.btn_disassemble();
  }
  const std::shared_ptr<::vesk::ui::common::align_btn::align_btn_equipment>& align_btn() const {
    return frame_.align_btn();
  }
  const std::shared_ptr<::vesk::ui::common::list_obj>& list_holder() const { return frame_.list_holder(); }
  const inventory_frame& frame() const { return frame_; }

 protected:
  framed_inventory() = default;
  void show_frame() { frame_.show(this); }
  void hide_frame() { frame_.hide(this); }

  inventory_frame frame_;
};

}  // namespace vesk::contents::equipment::ui::inventory_frame
