#pragma once
// What other features' screens (and the unit kinds' pictures) need of the equipment: the
// records they show, the actions they offer on an item, the detail panel beside a unit's
// card, and the equipment manager's sender (its typed events are in equipment_events.h).
// Provided by the equipment feature's installer; the null stand-in shows nothing and
// makes no panel.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common_lib/popup/popup_call.h"
#include "contents/equipment/api/inventory_panel.h"
#include "contents/equipment/api/panel_joins.h"
#include "logic/services/service_slot.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::platform {
class texture;
class texture_atlas;
}  // namespace vesk::platform
namespace vesk::ui::stat_obj::detail {
class stat_obj_detail;
}

namespace vesk::contents::equipment::api {

// A held item as an equipment slot shows it: its base index (for the picture), grade and
// reinforcement level; is_complete false when its base or its kind record is missing.
struct slot_item_record {
  int32_t base_index = -1;
  int32_t grade = -1;
  int32_t reinforcement_lv = 0;
  bool is_complete = false;
  bool operator==(const slot_item_record&) const = default;
};

// An item set's name and its member map (equipment type -> member base indexes, types in
// order).
struct item_set_record {
  std::string name;
  std::vector<std::pair<int32_t, std::vector<int32_t>>> members;
  bool operator==(const item_set_record&) const = default;
};

class equipment_screens {
 public:
  virtual ~equipment_screens() = default;
  // The equipment manager as the sender of its events.
  virtual platform::event_dispatcher& events() = 0;

  // --- records -------------------------------------------------------------
  // The picture of an equipment record's base; none without record or picture.
  virtual std::shared_ptr<platform::texture> get_pic_tex_using_equipment_index(int32_t in_equipment_index) = 0;
  // The name of an equipment record's base; "" when the record or its base is missing.
  virtual std::string get_equipment_name(int32_t in_equipment_index) = 0;
  // The base index of an equipment record; -1 without one.
  virtual int32_t get_base_index(int32_t in_equipment_index) = 0;
  // The weapon companion an equipment record names; -1 for none or no record.
  virtual int32_t get_equipment_sub_index(int32_t in_equipment_index) = 0;
  // equipment_manager.get_data_vec_using_base_index: the equipment indexes of the rows
  // of a base index, in equipment table order.
  virtual std::vector<int32_t> get_equipment_indexes_using_base_index(int32_t in_base_index) = 0;
  // An item set; none when the set or its member map is missing.
  virtual std::optional<item_set_record> get_item_set(int32_t in_set_index) = 0;
  // equipment_manager.is_enable_stone: an item of that base shows the stone decoration.
  virtual bool is_enable_stone(int32_t in_base_index) = 0;
  // The inventory index worn in a part (0 weapon, 1 shield, 2 armour) of one of the
  // heroine's equipment sets (-1: the PvP set in stage 34, else the set in use; side 2
  // reads the opponent's sets, where -1 means set 0); -1 when nothing is worn.
  virtual int32_t get_inventory_index(int32_t in_set_index, int32_t in_part, int32_t in_team) = 0;
  // The dress index of the base record of an item of the side's inventory, of an
  // equipment kind not owned (the shop's armour preview), and of a costume (styling
  // record); -1 when a record or its dress is missing.
  virtual int32_t get_dress_index_using_inventory_index(int32_t in_inventory_index, int32_t in_team) = 0;
  virtual int32_t get_dress_index_using_equipment_index(int32_t in_equipment_index) = 0;
  virtual int32_t get_styling_dress_index(int32_t in_styling_index) = 0;
  // Items held in the equipment inventory and its size.
  virtual int32_t inventory_obj_count() = 0;
  virtual int32_t inventory_max_count() = 0;
  // A held item as a slot shows it; none for no item at that inventory index.
  virtual std::optional<slot_item_record> get_slot_item(int32_t in_inventory_index) = 0;

  // --- actions ---------------------------------------------------------------
  // equipment_manager.dispatch_touch: the "touch" that opens an item's detail.
  virtual bool dispatch_touch(int32_t in_inventory_index, int32_t in_equip_state) = 0;
  // equipment_manager.dispatch_equip: sends "equip" (part, inventory index, put on or
  // taken off, and the unit that changed).
  virtual bool dispatch_equip(int32_t in_part, int32_t in_inventory_index, bool in_is_equip, int32_t in_unit_type,
                              int32_t in_unit_index) = 0;
  // equipment_manager.toggle_equip (inventory index, unit type, unit index, loadout, dungeon).
  virtual bool toggle_equip(int32_t in_inventory_index, int32_t in_unit_type, int32_t in_unit_index,
                            int32_t in_set_index, int32_t in_dungeon_index) = 0;
  // The detail popup of an item: of a held item (inventory index >= 0, just taken, with
  // equipping offered) or of an equipment not owned (-1).
  virtual bool show_detail_popup_equipment(int32_t in_equipment_index, int32_t in_inventory_index) = 0;
  // The popup show_detail_popup_equipment shows and its argument, answered instead of shown
  // (for a window's join); none without the equipment screens.
  virtual std::optional<common_lib::popup::popup_call> detail_call_equipment(int32_t in_equipment_index,
                                                                             int32_t in_inventory_index) = 0;
  // The equipment detail panel that a unit's card shows beside itself, built with the
  // card's atlas (its owner fills it with set_info, then shows it); null without the
  // equipment screens or without an atlas.
  virtual std::shared_ptr<::vesk::ui::stat_obj::detail::stat_obj_detail> make_detail(
      const std::shared_ptr<platform::texture_atlas>& in_atlas) = 0;
  // The joins of the buttons of a panel of make_detail (reinforcement, disassembly, set
  // effect), which the window holding the panel joins where it places it; in_find answers
  // the panel as it stands. None without the equipment screens.
  virtual std::vector<panel_join> detail_joins(panel_finder in_find) = 0;
  // The rings the player holds, as a pet's card lists them; null without the equipment
  // screens or without an atlas.
  virtual std::shared_ptr<inventory_panel> make_ring_inventory(
      const std::shared_ptr<platform::texture_atlas>& in_atlas) = 0;
  // The joins of the bulk sale and bulk disassembly buttons of a panel of
  // make_ring_inventory, which the window holding the panel joins where it places it;
  // in_find answers the panel as it stands. None without the equipment screens.
  virtual std::vector<panel_join> ring_inventory_joins(inventory_finder in_find) = 0;
};

class null_equipment_screens : public equipment_screens {
 public:
  platform::event_dispatcher& events() override { return events_; }
  std::shared_ptr<platform::texture> get_pic_tex_using_equipment_index(int32_t) override { return nullptr; }
  std::string get_equipment_name(int32_t) override { return {}; }
  int32_t get_base_index(int32_t) override { return -1; }
  int32_t get_equipment_sub_index(int32_t) override { return -1; }
  std::vector<int32_t> get_equipment_indexes_using_base_index(int32_t) override { return {}; }
  std::optional<item_set_record> get_item_set(int32_t) override { return std::nullopt; }
  bool is_enable_stone(int32_t) override { return false; }
  int32_t get_inventory_index(int32_t, int32_t, int32_t) override { return -1; }
  int32_t get_dress_index_using_inventory_index(int32_t, int32_t) override { return -1; }
  int32_t get_dress_index_using_equipment_index(int32_t) override { return -1; }
  int32_t get_styling_dress_index(int32_t) override { return -1; }
  int32_t inventory_obj_count() override { return 0; }
  int32_t inventory_max_count() override { return 0; }
  std::optional<slot_item_record> get_slot_item(int32_t) override { return std::nullopt; }
  bool dispatch_touch(int32_t, int32_t) override { return false; }
  bool dispatch_equip(int32_t, int32_t, bool, int32_t, int32_t) override { return false; }
  bool toggle_equip(int32_t, int32_t, int32_t, int32_t, int32_t) override { return false; }
  bool show_detail_popup_equipment(int32_t, int32_t) override { return false; }
  std::optional<common_lib::popup::popup_call> detail_call_equipment(int32_t, int32_t) override { return std::nullopt; }
  std::shared_ptr<::vesk::ui::stat_obj::detail::stat_obj_detail> make_detail(
      const std::shared_ptr<platform::texture_atlas>&) override {
    return nullptr;
  }
  std::vector<panel_join> detail_joins(panel_finder) override { return {}; }
  std::shared_ptr<inventory_panel> make_ring_inventory(const std::shared_ptr<platform::texture_atlas>&) override {
    return nullptr;
  }
  std::vector<panel_join> ring_inventory_joins(inventory_finder) override { return {}; }

 private:
  platform::event_dispatcher events_;
};

}  // namespace vesk::contents::equipment::api

VESK_FEATURE_SLOT(vesk::contents::equipment::api, equipment_screens, screens,
                  "contents/equipment/equipment_installer.h")
