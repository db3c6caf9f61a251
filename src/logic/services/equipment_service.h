#pragma once
// The equipment pictures the item widgets show. Provided by the equipment model
// (contents/equipment), installed at start-up; the null stand-in has no picture.
#include <any>
#include <cstdint>
#include <map>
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
namespace vesk::logic::ability {
class ability_container;
}
namespace vesk::obj::unit::info {
class unit_equipment_info;
}

namespace vesk::logic::services {

// Payload of "equip", which the equipment sender (equipment_service::events) sends when
// an item is put on or taken off: the part, the item, and the wearer (unit type 0 the
// heroine with index 9999, 1 a pet with its index).
struct equip_event {
  static constexpr const char* NAME = "equip";
  int32_t part = -1;
  int32_t inventory_index = -1;
  bool is_equip = false;
  int32_t unit_type = -1;
  int32_t unit_index = -1;
  bool operator==(const equip_event&) const = default;
};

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
  // The weapon companion an equipment record names ("e_s_i" of the equipment table); -1
  // for none or no record.
  virtual int32_t get_equipment_sub_index(int32_t) = 0;
  // The inventory index worn in a part (0 weapon, 1 shield, 2 armour) of one of the
  // heroine's equipment sets (-1: the PvP set in stage 34, else the set in use; side 2
  // reads the opponent's sets, where -1 means set 0); -1 when nothing is worn.
  virtual int32_t get_inventory_index(int32_t in_set_index, int32_t in_part, int32_t in_team) = 0;
  // One owned item as the unit slot holders see it; a missing record leaves its field
  // empty.
  struct owned_item {
    int32_t inventory_index = -1;
    int32_t equipment_index = -1;
    int32_t base_index = -1;
    std::optional<int32_t> base_type;            // type of the base record
    std::optional<int32_t> equipment_unit_type;  // unit type of the equipment record
  };
  // The item in an inventory slot of the side (2 the opponent's copy, else the player's);
  // none for a negative index or an empty slot.
  virtual std::optional<owned_item> get_owned_item(int32_t in_inventory_index, int32_t in_team) = 0;
  // equipment_manager.is_equipped: the player's item is worn for that loadout (by the
  // heroine or a pet; all loadouts or all pet holders when asked); false for no item.
  virtual bool is_equipped(int32_t in_inventory_index, bool in_is_check_all_hero, bool in_is_check_all_pet,
                           int32_t in_set_index) = 0;
  // The heroine's worn equipment in one of her loadouts (-1 the one in use; side 2 the
  // opponent's): the items' stats, reinforcement included, summed by stat id, leaving
  // out items PvP refuses while a PvP dungeon is shown; none when the loadout is missing.
  virtual std::optional<std::map<int32_t, double>> get_hero_equipment_stat_sums(int32_t in_set_index,
                                                                                int32_t in_team) = 0;
  // Merges the abilities of the items worn in that loadout and of the item sets they
  // complete into the container; false for no container or no loadout.
  virtual bool refresh_hero_equipment_ability(ability::ability_container* in_container, int32_t in_set_index,
                                              int32_t in_team) = 0;
  // The items a pet's slot holder holds (side 2 the opponent's copies), summed by stat as
  // for the heroine; empty without a holder.
  virtual std::map<int32_t, double> get_unit_equipment_stat_sums(const obj::unit::info::unit_equipment_info* in_slots,
                                                                 int32_t in_team) = 0;
  // Merges the abilities of a pet's worn ring (part 3); false for no container or holder.
  virtual bool refresh_pet_equipment_ability(ability::ability_container* in_container,
                                             const obj::unit::info::unit_equipment_info* in_slots, int32_t in_team) = 0;
  // The player's loadout (-1 the one in use) wears an item of that equipment base.
  virtual bool is_hero_equipped_base(int32_t in_base_index, int32_t in_set_index) = 0;
  // equipment_manager.is_enable_stone: an item of that equipment base shows the stone
  // decoration on its wearer.
  virtual bool is_enable_stone(int32_t in_base_index) = 0;
  // Members of an item set worn in the player's loadout in use; 0 for an unknown set.
  virtual int32_t get_set_count(int32_t in_item_set_index) = 0;
  // The dress index of the base record of an item of the side's inventory; -1 when the
  // item or its base record is missing.
  virtual int32_t get_dress_index_using_inventory_index(int32_t in_inventory_index, int32_t in_team) = 0;
  // The dress of a costume (styling record); -1 when the record or its dress is missing.
  virtual int32_t get_styling_dress_index(int32_t in_styling_index) = 0;
  // The dress index of the base record of an equipment kind (an item not owned, as the
  // shop's armour preview shows it); -1 when the record or its base record is missing.
  virtual int32_t get_dress_index_using_equipment_index(int32_t in_equipment_index) = 0;
  // Items held in the equipment inventory and its size.
  virtual int32_t inventory_obj_count() = 0;
  virtual int32_t inventory_max_count() = 0;
  // equipment_card_info_manager.is_exist: some kind of equipment pick card is held.
  virtual bool is_exist_card() = 0;
  // equipment_manager as a sender of its events ("refresh_free_count", "equip"); the
  // null stand-in's sender stays silent.
  virtual platform::event_dispatcher& events() = 0;
  // equipment_manager.get_item_set: an item set's name and its member map (equipment
  // type -> member base indexes, types in order); none when the set or its map is
  // missing.
  struct item_set_record {
    std::string name;
    std::vector<std::pair<int32_t, std::vector<int32_t>>> members;
  };
  virtual std::optional<item_set_record> get_item_set(int32_t in_set_index) = 0;
  // equipment_manager.get_data_vec_using_base_index: the equipment indexes of the rows
  // of a base index, in equipment table order.
  virtual std::vector<int32_t> get_equipment_indexes_using_base_index(int32_t in_base_index) = 0;
  // The name of an equipment record's base; "" when the record or its base is missing.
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
  // The name of a pick card type; "" for an unknown one.
  virtual std::string str_equipment_card(int32_t in_card_type) = 0;
  // The detail popup of an item: of a held item (inventory index >= 0, just taken, with
  // equipping offered) or of an equipment not owned (-1).
  virtual bool show_detail_popup_equipment(int32_t in_equipment_index, int32_t in_inventory_index) = 0;
  // equipment_manager.dispatch_equip: sends "equip" (part, inventory index, put on or
  // taken off, and the unit that changed) through events().
  virtual bool dispatch_equip(int32_t in_part, int32_t in_inventory_index, bool in_is_equip, int32_t in_unit_type,
                              int32_t in_unit_index) = 0;
  // The unit type an "equip" event of events() carries; -1 for any other payload.
  virtual int32_t equip_event_unit_type(const platform::common_event& in_event) = 0;
  // equipment_manager.get_pick_enable_vec: the equipment indexes a draw can give for an
  // equipment type (0 weapon, 1 shield, 2 ring) at a grade, in table order (a fresh list).
  virtual std::vector<int32_t> get_pick_enable_vec(int32_t in_type, int32_t in_grade) = 0;
  // The picture of an equipment record's base; none without record or picture.
  virtual std::shared_ptr<platform::texture> get_pic_tex_using_equipment_index(int32_t in_equipment_index) = 0;
  // Pick cards held of a card type, and a card type's grade type (-1 for none).
  virtual int32_t get_card_count(int32_t in_card_type) = 0;
  virtual int32_t get_card_grade(int32_t in_card_type) = 0;
  // The draws of equipment_manager; each answers its buy and pick result (99 success).
  virtual int32_t pick_premium(int32_t in_type) = 0;
  virtual int32_t pick_free(int32_t in_card_type, bool in_is_use_card) = 0;
  virtual int32_t pick_choice(int32_t in_card_type, int32_t in_equipment_index) = 0;
  // The name of an equipment type; "" for none.
  virtual std::string str_equipment(int32_t in_type) = 0;
  // The equipment brief with arrows over the pickable items of a type and grade type.
  virtual bool show_card_brief(int32_t in_equipment_index, int32_t in_type, int32_t in_grade_type) = 0;
  // The card type the equipment choice popup was last opened for (-1 before).
  virtual int32_t temp_pick_card_type() = 0;
  // A held item as an equipment slot shows it: its base index (for get_pic_tex), grade
  // and reinforcement level; none for no item at that inventory index; is_complete false
  // when its base or its kind record is missing.
  struct slot_item_record {
    int32_t base_index = -1;
    int32_t grade = -1;
    int32_t reinforcement_lv = 0;
    bool is_complete = false;
  };
  virtual std::optional<slot_item_record> get_slot_item(int32_t in_inventory_index) = 0;
  // equipment_manager.dispatch_touch: the "touch" that opens an item's detail.
  virtual bool dispatch_touch(int32_t in_inventory_index, int32_t in_equip_state) = 0;
  // equipment_manager.toggle_equip (inventory index, unit type, unit index, loadout, dungeon).
  virtual bool toggle_equip(int32_t in_inventory_index, int32_t in_unit_type, int32_t in_unit_index,
                            int32_t in_set_index, int32_t in_dungeon_index) = 0;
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
  std::optional<owned_item> get_owned_item(int32_t, int32_t) override { return std::nullopt; }
  bool is_equipped(int32_t, bool, bool, int32_t) override { return false; }
  // Without the equipment model the heroine wears nothing.
  std::optional<std::map<int32_t, double>> get_hero_equipment_stat_sums(int32_t, int32_t) override {
    return std::map<int32_t, double>{};
  }
  bool refresh_hero_equipment_ability(ability::ability_container*, int32_t, int32_t) override { return false; }
  std::map<int32_t, double> get_unit_equipment_stat_sums(const obj::unit::info::unit_equipment_info*,
                                                         int32_t) override {
    return {};
  }
  bool refresh_pet_equipment_ability(ability::ability_container*, const obj::unit::info::unit_equipment_info*,
                                     int32_t) override {
    return false;
  }
  bool is_hero_equipped_base(int32_t, int32_t) override { return false; }
  bool is_enable_stone(int32_t) override { return false; }
  int32_t get_set_count(int32_t) override { return 0; }
  int32_t get_dress_index_using_inventory_index(int32_t, int32_t) override { return -1; }
  int32_t get_styling_dress_index(int32_t) override { return -1; }
  int32_t get_dress_index_using_equipment_index(int32_t) override { return -1; }
  int32_t inventory_obj_count() override { return 0; }
  int32_t inventory_max_count() override { return 0; }
  bool is_exist_card() override { return false; }
  platform::event_dispatcher& events() override { return events_; }
  std::optional<slot_item_record> get_slot_item(int32_t) override { return std::nullopt; }
  bool dispatch_touch(int32_t, int32_t) override { return false; }
  bool toggle_equip(int32_t, int32_t, int32_t, int32_t, int32_t) override { return false; }
  std::optional<item_set_record> get_item_set(int32_t) override { return std::nullopt; }
  std::vector<int32_t> get_equipment_indexes_using_base_index(int32_t) override { return {}; }
  std::string get_equipment_name(int32_t) override { return {}; }
  int32_t get_base_index(int32_t) override { return -1; }
  bool has_item_of_equipment(int32_t) override { return false; }
  bool check_inventory_max(bool) override { return false; }
  bool can_add_item(int32_t) override { return false; }
  int32_t add_item_using_data(int32_t) override { return -1; }
  bool take_item(int32_t, const std::any&, bool, bool) override { return false; }
  bool is_item_info(const std::any&) override { return false; }
  bool take_card(int32_t, int32_t, bool) override { return false; }
  std::string str_equipment_card(int32_t) override { return {}; }
  bool show_detail_popup_equipment(int32_t, int32_t) override { return false; }
  bool dispatch_equip(int32_t, int32_t, bool, int32_t, int32_t) override { return false; }
  int32_t equip_event_unit_type(const platform::common_event&) override { return -1; }
  std::vector<int32_t> get_pick_enable_vec(int32_t, int32_t) override { return {}; }
  std::shared_ptr<platform::texture> get_pic_tex_using_equipment_index(int32_t) override { return nullptr; }
  int32_t get_card_count(int32_t) override { return 0; }
  int32_t get_card_grade(int32_t) override { return -1; }
  int32_t pick_premium(int32_t) override { return -1; }
  int32_t pick_free(int32_t, bool) override { return -1; }
  int32_t pick_choice(int32_t, int32_t) override { return -1; }
  std::string str_equipment(int32_t) override { return {}; }
  bool show_card_brief(int32_t, int32_t, int32_t) override { return false; }
  int32_t temp_pick_card_type() override { return -1; }

 private:
  platform::event_dispatcher events_;
};

VESK_SERVICE_SLOT(equipment_service, equipment)

}  // namespace vesk::logic::services
