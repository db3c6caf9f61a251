#pragma once
// What rewards, the shop and the dungeons need to hand out ring pets, their materials and
// choice cards and to run the ring-pet draws. Provided by the ring pet installer; the null
// stand-in takes nothing and draws nothing.
#include <any>
#include <cstdint>
#include <optional>
#include <string>

#include "common_lib/popup/popup_call.h"
#include "logic/services/service_slot.h"

namespace vesk::contents::equipment::api {

class ring_pet_grants {
 public:
  virtual ~ring_pet_grants() = default;
  // The ring pet inventory is full; with in_is_show_popup its inventory-full popup shows.
  virtual bool check_inventory_max(bool in_is_show_popup) = 0;
  // Reward type 18: takes the ring pet handed with the reward when the extra object is an
  // owned ring pet item, else rolls a new one of the kind; false when refused.
  virtual bool take_item(int32_t in_ring_pet_index, const std::any& in_prepared, bool in_is_force, bool in_is_save) = 0;
  // The inventory index of the ring pet taken last; -1 when none.
  virtual int32_t last_item_inventory_index() = 0;
  // Ring pet materials (reward type 19): takes a count, and the count held.
  virtual bool take_material(int32_t in_index, int32_t in_count, bool in_need_save) = 0;
  virtual int32_t get_material_count(int32_t in_index) = 0;
  // Ring-pet choice cards held of a card type (0 to 5, one per composition type).
  virtual int32_t get_card_count(int32_t in_card_type) = 0;
  // The draws of ring_pet_manager; each answers its buy and pick result (99 success). The
  // ring pet screens' sender (ring_pet_screens::events) sends "pick" after every draw.
  virtual int32_t pick(int32_t in_composition_type) = 0;
  virtual int32_t pick_choice(int32_t in_card_type, int32_t in_ring_pet_index) = 0;
  // The card type the ring-pet choice popup was last opened for (-1 before).
  virtual int32_t temp_pick_card_type() = 0;
  // The names of a composition type's pool and of its choice card; "" for none.
  virtual std::string str_name(int32_t in_composition_type) = 0;
  virtual std::string str_card_name(int32_t in_composition_type) = 0;
  // The ring-pet brief with arrows over a pool.
  virtual bool show_card_brief(int32_t in_ring_pet_index, int32_t in_composition_type) = 0;
  // The popup show_card_brief shows and its argument, answered instead of shown (for a
  // window's join); none without the ring pets or while that kind's window is not built.
  virtual std::optional<common_lib::popup::popup_call> card_brief_call(int32_t in_ring_pet_index,
                                                                       int32_t in_composition_type) = 0;
};

class null_ring_pet_grants : public ring_pet_grants {
 public:
  bool check_inventory_max(bool) override { return false; }
  bool take_item(int32_t, const std::any&, bool, bool) override { return false; }
  int32_t last_item_inventory_index() override { return -1; }
  bool take_material(int32_t, int32_t, bool) override { return false; }
  int32_t get_material_count(int32_t) override { return 0; }
  int32_t get_card_count(int32_t) override { return 0; }
  int32_t pick(int32_t) override { return -1; }
  int32_t pick_choice(int32_t, int32_t) override { return -1; }
  int32_t temp_pick_card_type() override { return -1; }
  std::string str_name(int32_t) override { return {}; }
  std::string str_card_name(int32_t) override { return {}; }
  bool show_card_brief(int32_t, int32_t) override { return false; }
  std::optional<common_lib::popup::popup_call> card_brief_call(int32_t, int32_t) override { return std::nullopt; }
};

}  // namespace vesk::contents::equipment::api

VESK_FEATURE_SLOT(vesk::contents::equipment::api, ring_pet_grants, ring_pet_rewards,
                  "contents/equipment/ring_pet_installer.h")
