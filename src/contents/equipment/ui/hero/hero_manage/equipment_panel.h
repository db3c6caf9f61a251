#pragma once
// What the hero management popups ask of the equipment management panel on their
// right (the heroine's item inventory, recipe list and item detail): the panel's node,
// its late build, its tab reset, an item's detail and clearing the inventory's
// selection. The panel sends "event_hide" on its node when its close button is pressed.
#include <cstdint>
#include <memory>

namespace vesk::platform {
class display_object_container;
}

namespace vesk::contents::equipment::ui::hero::hero_manage {

class equipment_panel {
 public:
  static constexpr const char* EVENT_HIDE = "event_hide";
  virtual ~equipment_panel() = default;
  virtual std::shared_ptr<platform::display_object_container> node() = 0;
  // Builds the inventories once the popup has its layout.
  virtual void init_etc() = 0;
  // Selects the first tab (the weapon inventory).
  virtual bool reset_tab() = 0;
  virtual bool show_detail(int32_t in_inventory_index) = 0;
  virtual bool unselect_inven() = 0;
  // Nominal sizes, whatever the size of the stand-in pictures.
  virtual double width() const = 0;
  virtual double height() const = 0;
  virtual void dispose() = 0;
};

}  // namespace vesk::contents::equipment::ui::hero::hero_manage
