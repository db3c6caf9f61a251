#pragma once
// The ring pets as the pets, rewards, stages, boot and item pictures need them. Provided
// by the ring pet package (contents/equipment); the null stand-in answers as if no ring
// pet existed: nothing worn, nothing taken, no picture.
#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "logic/ability/ability_stat_data.h"
#include "logic/services/service_slot.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::platform {
class display_object_container;
class texture;
class texture_atlas;
}  // namespace vesk::platform

namespace vesk::logic::services {

class ring_pet_service {
 public:
  virtual ~ring_pet_service() = default;

  // ring_pet_manager.get_icon_tex: the picture of a grade (the bright one from +5).
  virtual std::shared_ptr<platform::texture> get_icon_tex(int32_t in_grade, int32_t in_reinforcement_lv) = 0;
  // ring_pet_manager.get_icon_path_using_index and the kind's name; "" for no kind.
  virtual std::string get_icon_path_using_index(int32_t in_ring_pet_index) = 0;
  virtual std::string get_name(int32_t in_ring_pet_index) = 0;
  // ring_pet_manager.refresh_global_buff (need dispatch, dungeon or -1, need force).
  virtual bool refresh_global_buff(bool in_need_dispatch, int32_t in_dungeon_index, bool in_need_force) = 0;
  virtual bool refresh_global_buff_enemy() = 0;
  // ring_pet_info_manager.check_exception: the login repair of the inventory.
  virtual bool check_exception() = 0;
  // ring_pet_manager.check_inventory_max (show popup).
  virtual bool check_inventory_max(bool in_is_show_popup) = 0;
  // Reward type 18: takes the ring pet handed with the reward when the extra object is an
  // owned ring pet item, else rolls a new one of the kind; false when refused.
  virtual bool take_item(int32_t in_ring_pet_index, const std::any& in_prepared, bool in_is_force, bool in_is_save) = 0;
  // ring_pet_info_manager.last_item_inventory_index; -1 when none.
  virtual int32_t last_item_inventory_index() = 0;
  // ring_pet_material_info_manager.take_item (reward type 19) and get_count.
  virtual bool take_material(int32_t in_index, int32_t in_count, bool in_need_save) = 0;
  virtual int32_t get_material_count(int32_t in_index) = 0;
  // The stats (stat id, value), with the reinforcement bonus, of a ring pet of the
  // player's inventory or (in_is_enemy) of the PvP opponent's; none for no such item.
  virtual std::optional<std::vector<std::pair<int32_t, double>>> get_stat_include_reinforcement_vec(
      int32_t in_inventory_index, bool in_is_enemy) = 0;
  // The ratio of the first ability of the ring pet a pet wears in a dungeon's loadout,
  // when that ability has the id and the ring pet's abilities work; 0 otherwise.
  virtual double get_worn_first_ability_ratio(int32_t in_pet_index, int32_t in_dungeon_index,
                                              int32_t in_ability_id) = 0;
  // Ring-pet choice cards held of a card type (0 to 5, one per composition type).
  virtual int32_t get_card_count(int32_t in_card_type) = 0;
  // The draws of ring_pet_manager; each answers its buy and pick result (99 success).
  virtual int32_t pick(int32_t in_composition_type) = 0;
  virtual int32_t pick_choice(int32_t in_card_type, int32_t in_ring_pet_index) = 0;
  // The card type the ring-pet choice popup was last opened for (-1 before).
  virtual int32_t temp_pick_card_type() = 0;
  // The names of a composition type's pool and of its choice card; "" for none.
  virtual std::string str_name(int32_t in_composition_type) = 0;
  virtual std::string str_card_name(int32_t in_composition_type) = 0;
  // The ring-pet brief with arrows over a pool.
  virtual bool show_card_brief(int32_t in_ring_pet_index, int32_t in_composition_type) = 0;
  // The abilities of that ring pet while they work; empty otherwise.
  virtual std::vector<ability::ability_stat_data> get_active_ability_vec(int32_t in_inventory_index,
                                                                         bool in_is_enemy) = 0;
  // local_data.get_data_using_pet_index: the ring pet kind bound to a pet; -1 for none.
  virtual int32_t get_index_using_pet_index(int32_t in_pet_index) = 0;
  // The grade and reinforcement level of a held ring pet; none for no such item.
  virtual std::optional<std::pair<int32_t, int32_t>> get_grade_reinforcement(int32_t in_inventory_index) = 0;
  // ring_pet_manager.dispatch_touch: the "touch" that opens a ring pet's detail.
  virtual void dispatch_touch(int32_t in_inventory_index, int32_t in_equip_state) = 0;
  // ring_pet_manager.toggle_equip (inventory index, pet index, dungeon index).
  virtual bool toggle_equip(int32_t in_inventory_index, int32_t in_pet_index, int32_t in_dungeon_index) = 0;
  // ring_pet_manager as the sender of "pick" (after every ring-pet draw), "touch", "equip",
  // "refresh_item" and "refresh"; the null stand-in's sender stays silent.
  // The panel beside a pet's card that shows the ring pet bound to that pet; null without
  // the ring pet screens.
  virtual std::shared_ptr<platform::display_object_container> make_detail_not_have(
      const std::shared_ptr<platform::texture_atlas>& in_atlas) = 0;
  // Fills a panel of make_detail_not_have with the pet's ring pet; false for a pet
  // without one (the owner then hides the panel) or a panel of another kind.
  virtual bool set_detail_not_have_info(platform::display_object_container& in_panel, int32_t in_pet_index) = 0;
  virtual platform::event_dispatcher& events() = 0;
};

// The registry's answer while no provider is installed: it answers as an absent
// provider would and holds no data of the provider's own.
class null_ring_pet_service : public ring_pet_service {
 public:
  std::shared_ptr<platform::texture> get_icon_tex(int32_t, int32_t) override { return nullptr; }
  std::string get_icon_path_using_index(int32_t) override { return {}; }
  std::string get_name(int32_t) override { return {}; }
  bool refresh_global_buff(bool, int32_t, bool) override { return false; }
  bool refresh_global_buff_enemy() override { return false; }
  bool check_exception() override { return false; }
  bool check_inventory_max(bool) override { return false; }
  bool take_item(int32_t, const std::any&, bool, bool) override { return false; }
  int32_t last_item_inventory_index() override { return -1; }
  bool take_material(int32_t, int32_t, bool) override { return false; }
  int32_t get_material_count(int32_t) override { return 0; }
  std::optional<std::vector<std::pair<int32_t, double>>> get_stat_include_reinforcement_vec(int32_t, bool) override {
    return std::nullopt;
  }
  double get_worn_first_ability_ratio(int32_t, int32_t, int32_t) override { return 0; }
  std::vector<ability::ability_stat_data> get_active_ability_vec(int32_t, bool) override { return {}; }
  int32_t get_card_count(int32_t) override { return 0; }
  int32_t pick(int32_t) override { return -1; }
  int32_t pick_choice(int32_t, int32_t) override { return -1; }
  int32_t temp_pick_card_type() override { return -1; }
  std::string str_name(int32_t) override { return {}; }
  std::string str_card_name(int32_t) override { return {}; }
  bool show_card_brief(int32_t, int32_t) override { return false; }
  int32_t get_index_using_pet_index(int32_t) override { return -1; }
  std::optional<std::pair<int32_t, int32_t>> get_grade_reinforcement(int32_t) override { return std::nullopt; }
  void dispatch_touch(int32_t, int32_t) override {}
  bool toggle_equip(int32_t, int32_t, int32_t) override { return false; }
  std::shared_ptr<platform::display_object_container> make_detail_not_have(
      const std::shared_ptr<platform::texture_atlas>&) override {
    return nullptr;
  }
  bool set_detail_not_have_info(platform::display_object_container&, int32_t) override { return false; }
  platform::event_dispatcher& events() override { return events_; }

 private:
  platform::event_dispatcher events_;
};

VESK_SERVICE_SLOT(ring_pet_service, ring_pets, "contents/equipment/ring_pet_installer.h")

}  // namespace vesk::logic::services
