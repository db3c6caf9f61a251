#pragma once
// What rewards, the shop, events, PvP and the reward boxes need of the equipment inventory:
// whether it has room, putting items in and taking them out, and writing it. Provided by
// the equipment feature's installer; the null stand-in holds nothing and takes nothing.
#include <any>
#include <cstdint>

#include "logic/services/service_slot.h"

namespace vesk::contents::equipment::api {

class equipment_inventory_grants {
 public:
  virtual ~equipment_inventory_grants() = default;
  // The equipment inventory is full; with in_show_popup its inventory-full popup shows.
  virtual bool check_inventory_max(bool in_show_popup) = 0;
  // The inventory would take a new item of that equipment index: a record exists and no
  // item of a unique equipment is held already (whether it has room is check_inventory_max).
  virtual bool can_add_item(int32_t in_equipment_index) = 0;
  // Puts a freshly rolled item of the record into the inventory, saves and uploads;
  // its inventory index, or -1 when it was refused.
  virtual int32_t add_item_using_data(int32_t in_equipment_index) = 0;
  // Puts a freshly rolled item of the record under the lowest free inventory index, past
  // a full inventory too, and saves the inventory locally without uploading it; its
  // inventory index, or -1 when refused (no such record, a second unique item).
  virtual int32_t add_item_forced(int32_t in_equipment_index) = 0;
  // Some item of that equipment index is held in the inventory.
  virtual bool has_item_of_equipment(int32_t in_equipment_index) = 0;
  // Takes the first owned item of that equipment off every wearer and out of the
  // inventory, saved; false when none is owned.
  virtual bool remove_first_item_of_equipment(int32_t in_equipment_index) = 0;
  // A reward's equipment: the prepared item when the extra object is an owned equipment
  // item, else a fresh roll of the record, added under the lowest free inventory index
  // (past a full inventory only when forced; a second unique item is refused); with
  // in_is_save its group is saved and synced. Whether it was added.
  virtual bool take_item(int32_t in_equipment_index, const std::any& in_prepared, bool in_is_force,
                         bool in_is_save) = 0;
  // The extra object is an owned equipment item.
  virtual bool is_item_info(const std::any& in_object) = 0;
  // Items held over the four equipment types, and the inventory's capacity.
  virtual int32_t total_size() = 0;
  virtual int32_t max_count() = 0;
  // Writes the four equipment groups locally.
  virtual bool save_inventory() = 0;
};

class null_equipment_inventory_grants : public equipment_inventory_grants {
 public:
  bool check_inventory_max(bool) override { return false; }
  bool can_add_item(int32_t) override { return false; }
  int32_t add_item_using_data(int32_t) override { return -1; }
  int32_t add_item_forced(int32_t) override { return -1; }
  bool has_item_of_equipment(int32_t) override { return false; }
  bool remove_first_item_of_equipment(int32_t) override { return false; }
  bool take_item(int32_t, const std::any&, bool, bool) override { return false; }
  bool is_item_info(const std::any&) override { return false; }
  int32_t total_size() override { return 0; }
  int32_t max_count() override { return 0; }
  bool save_inventory() override { return false; }
};

}  // namespace vesk::contents::equipment::api

VESK_FEATURE_SLOT(vesk::contents::equipment::api, equipment_inventory_grants, inventory_grants,
                  "contents/equipment/equipment_installer.h")
