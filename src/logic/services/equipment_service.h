#pragma once
// The equipment pictures the item widgets show. Provided by the equipment model
// (contents/equipment), installed at start-up; the null stand-in has no picture.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "logic/services/service_slot.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::platform {
class texture;
}

namespace vesk::logic::services {

class equipment_service {
 public:
  virtual ~equipment_service() = default;

  // The frame "bg" of the equipment atlas; none while that atlas is not loaded.
  virtual std::shared_ptr<platform::texture> get_pic_bg_tex() = 0;
  // The picture of a base index; none for a negative index or a missing picture.
  virtual std::shared_ptr<platform::texture> get_pic_tex(int32_t) = 0;
  // The set symbol picture of an item's base; "" when it has none.
  virtual std::string get_symbol_armor_path(int32_t) = 0;
  // Rebuilds the equipment part of the player's global buffs for a dungeon (need
  // dispatch, dungeon index or -1 for the stage shown, need force); false when skipped.
  virtual bool refresh_global_buff(bool, int32_t, bool) = 0;
  // TODO: the weapon companion an equipment record names ("e_s_i" of the equipment
  // table); the records do not read it yet, so no item brings a companion (-1).
  virtual int32_t get_equipment_sub_index(int32_t) = 0;
  // The inventory index worn in a part (0 weapon, 1 shield, 2 armour) of one of the
  // heroine's equipment sets (-1: the PvP set in stage 34, else the set in use; side 2
  // reads the opponent's sets, where -1 means set 0); -1 when nothing is worn.
  virtual int32_t get_inventory_index(int32_t in_set_index, int32_t in_part, int32_t in_team) = 0;
  // The dress index of the base record of an item of the side's inventory; -1 when the
  // item or its base record is missing.
  virtual int32_t get_dress_index_using_inventory_index(int32_t in_inventory_index, int32_t in_team) = 0;
  // The dress of a costume (styling record); -1 when the record or its dress is missing.
  // TODO: styling_manager.get_data of the styling room, whose records name their dress.
  virtual int32_t get_styling_dress_index(int32_t in_styling_index) = 0;
  // Items held in the equipment inventory and its size.
  virtual int32_t inventory_obj_count() = 0;
  virtual int32_t inventory_max_count() = 0;
  // equipment_card_info_manager.is_exist: some kind of equipment pick card is held.
  virtual bool is_exist_card() = 0;
  // equipment_manager as a sender of its pick events ("refresh_free_count"); the null
  // stand-in's sender stays silent.
  virtual platform::event_dispatcher& events() = 0;
  // equipment_manager.get_item_set: an item set's name and its member map (equipment
  // part -> member base indexes, parts in order); none when the set or its map is
  // missing.
  // TODO: equipment_manager.get_item_set once the item sets are read.
  struct item_set_record {
    std::string name;
    std::vector<std::pair<int32_t, std::vector<int32_t>>> members;
  };
  virtual std::optional<item_set_record> get_item_set(int32_t in_set_index) = 0;
  // equipment_manager.get_data_vec_using_base_index: the equipment indexes of the rows
  // of a base index, in equipment table order.
  virtual std::vector<int32_t> get_equipment_indexes_using_base_index(int32_t in_base_index) = 0;
  // The name of an equipment record's base; "" when the record or its base is missing.
  // TODO: equipment_manager.get_data and get_base_data once the equipment records exist.
  virtual std::string get_equipment_name(int32_t in_equipment_index) = 0;
  // The base index of an equipment record; -1 without one.
  virtual int32_t get_base_index(int32_t in_equipment_index) = 0;
  // Some item of that equipment index is held in the inventory.
  virtual bool has_item_of_equipment(int32_t in_equipment_index) = 0;
  // The equipment inventory is full; with in_show_popup its inventory-full popup shows.
  virtual bool check_inventory_max(bool in_show_popup) = 0;
  // The inventory would take a new item of that equipment index: a record exists and no
  // item of a unique equipment is held already (whether it has room is check_inventory_max).
  virtual bool can_add_item(int32_t in_equipment_index) = 0;
  // Puts a freshly rolled item of the record into the inventory, saves and uploads;
  // its inventory index, or -1 when it was refused.
  virtual int32_t add_item_using_data(int32_t in_equipment_index) = 0;
  // The detail popup of an item: of a held item (inventory index >= 0, just taken, with
  // equipping offered) or of an equipment not owned (-1).
  // TODO: reward_manager.show_detail_popup_equipment with the item of the inventory index.
  virtual bool show_detail_popup_equipment(int32_t in_equipment_index, int32_t in_inventory_index) = 0;
};

// The registry's answer while no provider is installed: it answers as an absent
// provider would and holds no data of the provider's own.
class null_equipment_service : public equipment_service {
 public:
  std::shared_ptr<platform::texture> get_pic_bg_tex() override { return nullptr; }
  std::shared_ptr<platform::texture> get_pic_tex(int32_t) override { return nullptr; }
  std::string get_symbol_armor_path(int32_t) override { return {}; }
  bool refresh_global_buff(bool, int32_t, bool) override { return false; }
  int32_t get_equipment_sub_index(int32_t) override { return -1; }
  int32_t get_inventory_index(int32_t, int32_t, int32_t) override { return -1; }
  int32_t get_dress_index_using_inventory_index(int32_t, int32_t) override { return -1; }
  int32_t get_styling_dress_index(int32_t) override { return -1; }
  int32_t inventory_obj_count() override { return 0; }
  int32_t inventory_max_count() override { return 0; }
  bool is_exist_card() override { return false; }
  platform::event_dispatcher& events() override { return events_; }
  std::optional<item_set_record> get_item_set(int32_t) override { return std::nullopt; }
  std::vector<int32_t> get_equipment_indexes_using_base_index(int32_t) override { return {}; }
  std::string get_equipment_name(int32_t) override { return {}; }
  int32_t get_base_index(int32_t) override { return -1; }
  bool has_item_of_equipment(int32_t) override { return false; }
  bool check_inventory_max(bool) override { return false; }
  bool can_add_item(int32_t) override { return false; }
  int32_t add_item_using_data(int32_t) override { return -1; }
  bool show_detail_popup_equipment(int32_t, int32_t) override { return false; }

 private:
  platform::event_dispatcher events_;
};

VESK_SERVICE_SLOT(equipment_service, equipment)

}  // namespace vesk::logic::services
