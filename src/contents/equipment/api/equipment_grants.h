#pragma once
// What rewards, the shop, tutorials and the lobby need to hand out equipment and pick
// cards and to run the equipment draws. Provided by the equipment feature's installer;
// the null stand-in takes nothing and draws nothing.
#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "logic/services/service_slot.h"

namespace vesk::contents::equipment::api {

// An equipment record as a reward draw picks among them: its index, whether a draw may
// give it, and whether a player may hold only one item of it.
struct draw_record {
  int32_t index = -1;
  bool pick_enable = false;
  bool is_unique = false;
  bool operator==(const draw_record&) const = default;
};

class equipment_grants {
 public:
  virtual ~equipment_grants() = default;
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
  // Adds pick cards of a card type (saved when asked); false for a count below 1.
  virtual bool take_card(int32_t in_card_type, int32_t in_count, bool in_is_save) = 0;
  // equipment_card_info_manager.is_exist: some kind of equipment pick card is held.
  virtual bool is_exist_card() = 0;
  // Pick cards held of a card type, and a card type's grade type (-1 for none).
  virtual int32_t get_card_count(int32_t in_card_type) = 0;
  virtual int32_t get_card_grade(int32_t in_card_type) = 0;
  // The names of a pick card type and of an equipment type; "" for an unknown one.
  virtual std::string str_equipment_card(int32_t in_card_type) = 0;
  virtual std::string str_equipment(int32_t in_type) = 0;
  // equipment_manager.get_pick_enable_vec: the equipment indexes a draw can give for an
  // equipment type (0 weapon, 1 shield, 2 ring) at a grade, in table order (a fresh list).
  virtual std::vector<int32_t> get_pick_enable_vec(int32_t in_type, int32_t in_grade) = 0;
  // The draws; each answers its buy and pick result (99 success). pick_free_multi draws
  // ten cards of a card type at once and shows their result popup.
  virtual int32_t pick_premium(int32_t in_type) = 0;
  virtual int32_t pick_free(int32_t in_card_type, bool in_is_use_card) = 0;
  virtual int32_t pick_free_multi(int32_t in_card_type) = 0;
  virtual int32_t pick_choice(int32_t in_card_type, int32_t in_equipment_index) = 0;
  // A ring drawn at random from the ring-sniper rings for blood tears (99 success).
  virtual int32_t pick_ring_sniper() = 0;
  // The card type the equipment choice popup was last opened for (-1 before).
  virtual int32_t temp_pick_card_type() = 0;
  // The equipment brief with arrows over the pickable items of a type and grade type.
  virtual bool show_card_brief(int32_t in_equipment_index, int32_t in_type, int32_t in_grade_type) = 0;
  // The equipment records of an item grade in table order (empty when none).
  virtual std::vector<draw_record> get_data_vec_using_grade(int32_t in_grade) = 0;
  // The item grade of an equipment record; -1 without one.
  virtual int32_t get_grade(int32_t in_equipment_index) = 0;
  // The text colour of an item grade (white for an unknown one).
  virtual uint32_t get_grade_color(int32_t in_grade) = 0;
  // Items held over the four equipment types, and the inventory's capacity.
  virtual int32_t total_size() = 0;
  virtual int32_t max_count() = 0;
  // Writes the four equipment groups, and the pick card group, locally.
  virtual bool save_inventory() = 0;
  virtual bool save_cards() = 0;
};

class null_equipment_grants : public equipment_grants {
 public:
  bool check_inventory_max(bool) override { return false; }
  bool can_add_item(int32_t) override { return false; }
  int32_t add_item_using_data(int32_t) override { return -1; }
  int32_t add_item_forced(int32_t) override { return -1; }
  bool has_item_of_equipment(int32_t) override { return false; }
  bool remove_first_item_of_equipment(int32_t) override { return false; }
  bool take_item(int32_t, const std::any&, bool, bool) override { return false; }
  bool is_item_info(const std::any&) override { return false; }
  bool take_card(int32_t, int32_t, bool) override { return false; }
  bool is_exist_card() override { return false; }
  int32_t get_card_count(int32_t) override { return 0; }
  int32_t get_card_grade(int32_t) override { return -1; }
  std::string str_equipment_card(int32_t) override { return {}; }
  std::string str_equipment(int32_t) override { return {}; }
  std::vector<int32_t> get_pick_enable_vec(int32_t, int32_t) override { return {}; }
  int32_t pick_premium(int32_t) override { return -1; }
  int32_t pick_free(int32_t, bool) override { return -1; }
  int32_t pick_free_multi(int32_t) override { return -1; }
  int32_t pick_choice(int32_t, int32_t) override { return -1; }
  int32_t pick_ring_sniper() override { return -1; }
  int32_t temp_pick_card_type() override { return -1; }
  bool show_card_brief(int32_t, int32_t, int32_t) override { return false; }
  std::vector<draw_record> get_data_vec_using_grade(int32_t) override { return {}; }
  int32_t get_grade(int32_t) override { return -1; }
  uint32_t get_grade_color(int32_t) override { return 0xFFFFFF; }
  int32_t total_size() override { return 0; }
  int32_t max_count() override { return 0; }
  bool save_inventory() override { return false; }
  bool save_cards() override { return false; }
};

}  // namespace vesk::contents::equipment::api

VESK_FEATURE_SLOT(vesk::contents::equipment::api, equipment_grants, grants, "contents/equipment/equipment_installer.h")
