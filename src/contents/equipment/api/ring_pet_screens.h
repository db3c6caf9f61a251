#pragma once
// What other features' screens need of the ring pets beyond logic/services'
// ring_pet_service: the detail panels beside a pet's card, the inventory page, the touch
// and equip of a worn ring pet and the ring pet manager's sender (its typed events are in
// equipment_events.h). Provided by the ring pet installer; the null stand-in makes no
// panel and equips nothing.
#include <cstdint>
#include <memory>
#include <vector>

#include "contents/equipment/api/inventory_panel.h"
#include "contents/equipment/api/panel_joins.h"
#include "logic/services/service_slot.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::platform {
class display_object_container;
class texture_atlas;
}  // namespace vesk::platform
namespace vesk::ui::stat_obj::detail {
class stat_obj_detail;
}

namespace vesk::contents::equipment::api {

class ring_pet_screens {
 public:
  virtual ~ring_pet_screens() = default;
  // The ring pet manager as the sender of its events.
  virtual platform::event_dispatcher& events() = 0;
  // The ring pet detail panel beside a pet's card, built with the card's atlas (its owner
  // fills it with set_info (inventory index, 1, pet index, dungeon index), then shows
  // it); null without the ring pet screens or without an atlas.
  virtual std::shared_ptr<::vesk::ui::stat_obj::detail::stat_obj_detail> make_detail(
      const std::shared_ptr<platform::texture_atlas>& in_atlas) = 0;
  // The joins of the buttons of a panel of make_detail (reinforcement, disassembly), which
  // the window holding the panel joins where it places it; in_find answers the panel as it
  // stands. None without the ring pet screens.
  virtual std::vector<panel_join> detail_joins(panel_finder in_find) = 0;
  // The ring pets the player holds, with their capacity line (ring_pet_capacity) and
  // the bulk sale and disassembly buttons (popups 93 and 92); null without the ring pet
  // screens or without an atlas.
  virtual std::shared_ptr<inventory_panel> make_inventory(const std::shared_ptr<platform::texture_atlas>& in_atlas) = 0;
  // The joins of the bulk buttons of a panel of make_inventory, which the window holding the
  // panel joins where it places it; in_find answers the panel as it stands. None without the
  // ring pet screens.
  virtual std::vector<panel_join> inventory_joins(inventory_finder in_find) = 0;
  // The panel beside a pet's card that shows the ring pet bound to that pet; null without
  // the ring pet screens.
  virtual std::shared_ptr<platform::display_object_container> make_detail_not_have(
      const std::shared_ptr<platform::texture_atlas>& in_atlas) = 0;
  // Fills a panel of make_detail_not_have with the pet's ring pet; false for a pet
  // without one (the owner then hides the panel) or a panel of another kind.
  virtual bool set_detail_not_have_info(platform::display_object_container& in_panel, int32_t in_pet_index) = 0;
  // ring_pet_manager.dispatch_touch: the "touch" that opens a ring pet's detail.
  virtual void dispatch_touch(int32_t in_inventory_index, int32_t in_equip_state) = 0;
  // ring_pet_manager.toggle_equip (inventory index, pet index, dungeon index).
  virtual bool toggle_equip(int32_t in_inventory_index, int32_t in_pet_index, int32_t in_dungeon_index) = 0;
};

class null_ring_pet_screens : public ring_pet_screens {
 public:
  platform::event_dispatcher& events() override { return events_; }
  std::shared_ptr<::vesk::ui::stat_obj::detail::stat_obj_detail> make_detail(
      const std::shared_ptr<platform::texture_atlas>&) override {
    return nullptr;
  }
  std::vector<panel_join> detail_joins(panel_finder) override { return {}; }
  std::shared_ptr<inventory_panel> make_inventory(const std::shared_ptr<platform::texture_atlas>&) override {
    return nullptr;
  }
  std::vector<panel_join> inventory_joins(inventory_finder) override { return {}; }
  std::shared_ptr<platform::display_object_container> make_detail_not_have(
      const std::shared_ptr<platform::texture_atlas>&) override {
    return nullptr;
  }
  bool set_detail_not_have_info(platform::display_object_container&, int32_t) override { return false; }
  void dispatch_touch(int32_t, int32_t) override {}
  bool toggle_equip(int32_t, int32_t, int32_t) override { return false; }

 private:
  platform::event_dispatcher events_;
};

}  // namespace vesk::contents::equipment::api

VESK_FEATURE_SLOT(vesk::contents::equipment::api, ring_pet_screens, ring_pet_panels,
                  "contents/equipment/ring_pet_installer.h")
