#pragma once
// The ring pets as the unit stats, the global buffs, the stages and the item pictures need
// them. Provided by the ring pet package (contents/equipment); the null stand-in answers as
// if no ring pet existed: nothing worn, no picture. What rewards, draws and other
// features' screens need is published in contents/equipment/api (ring_pet_grants.h,
// ring_pet_screens.h).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "logic/ability/ability_stat_data.h"
#include "logic/services/service_slot.h"

namespace vesk::platform {
class texture;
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
  // The stats (stat id, value), with the reinforcement bonus, of a ring pet of the
  // player's inventory or (in_is_enemy) of the PvP opponent's; none for no such item.
  virtual std::optional<std::vector<std::pair<int32_t, double>>> get_stat_include_reinforcement_vec(
      int32_t in_inventory_index, bool in_is_enemy) = 0;
  // The ratio of the first ability of the ring pet a pet wears in a dungeon's loadout,
  // when that ability has the id and the ring pet's abilities work; 0 otherwise.
  virtual double get_worn_first_ability_ratio(int32_t in_pet_index, int32_t in_dungeon_index,
                                              int32_t in_ability_id) = 0;
  // The abilities of that ring pet while they work; empty otherwise.
  virtual std::vector<ability::ability_stat_data> get_active_ability_vec(int32_t in_inventory_index,
                                                                         bool in_is_enemy) = 0;
  // local_data.get_data_using_pet_index: the ring pet kind bound to a pet; -1 for none.
  virtual int32_t get_index_using_pet_index(int32_t in_pet_index) = 0;
  // The grade and reinforcement level of a held ring pet; none for no such item.
  virtual std::optional<std::pair<int32_t, int32_t>> get_grade_reinforcement(int32_t in_inventory_index) = 0;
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
  std::optional<std::vector<std::pair<int32_t, double>>> get_stat_include_reinforcement_vec(int32_t, bool) override {
    return std::nullopt;
  }
  double get_worn_first_ability_ratio(int32_t, int32_t, int32_t) override { return 0; }
  std::vector<ability::ability_stat_data> get_active_ability_vec(int32_t, bool) override { return {}; }
  int32_t get_index_using_pet_index(int32_t) override { return -1; }
  std::optional<std::pair<int32_t, int32_t>> get_grade_reinforcement(int32_t) override { return std::nullopt; }
};

VESK_SERVICE_SLOT(ring_pet_service, ring_pets, "contents/equipment/ring_pet_installer.h")

}  // namespace vesk::logic::services
