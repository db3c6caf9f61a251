#pragma once
// The heroine's four loadouts (0-2 the ordinary ones, 3 the PvP one) and the index of
// the current one, stored in "equip_set"; applies equip and unequip requests, repairs
// the loadouts at login, keeps the PvP opponent's loadouts for a match, and after a
// change to the loadout in use has the equipment buffs and the heroine's stats rebuilt.
// Loadout index -1 means the loadout in use: loadout 3 while the PvP battle stage (34) is
// shown, the current one otherwise (for the opponent: 3 there, 0 elsewhere).
// Process-wide; an event source ("set_change").
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "common_lib/data/data_struct.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::obj::unit::info {
class hero_equipment_info;
}

namespace vesk::contents::equipment::logic::set_info {

class equipment_set_info;

class equipment_set_info_manager : public platform::event_dispatcher {
 public:
  static constexpr const char* EVENT_SET_CHANGE = "set_change";

  static equipment_set_info_manager& getInstance();

  std::shared_ptr<equipment_set_info> get_info(int32_t in_set_index = -1) const;
  std::shared_ptr<equipment_set_info> get_info_enemy(int32_t in_set_index = -1) const;
  obj::unit::info::hero_equipment_info* get_equipment_info(int32_t in_set_index) const;
  obj::unit::info::hero_equipment_info* get_equipment_info_enemy(int32_t in_set_index) const;
  int32_t get_inventory_index(int32_t in_set_index, int32_t in_part) const;
  int32_t get_inventory_index_enemy(int32_t in_set_index, int32_t in_part) const;
  int32_t get_equipment_base_index(int32_t in_set_index, int32_t in_part) const;
  int32_t get_equipped_equipment_part(int32_t in_set_index, int32_t in_inventory_index) const;
  bool is_equipped_equipment(int32_t in_set_index, int32_t in_inventory_index) const;
  // Whether the item on that part is a sniper ring (the part comes first here).
  bool is_equipped_ring_pet_sniper(int32_t in_part, int32_t in_set_index) const;

  // Equip result: 0 done; 1 when the loadout is missing or the part holder refuses;
  // otherwise the equip rule's code, with nothing changed.
  int32_t equip_equipment(int32_t in_set_index, int32_t in_part, int32_t in_inventory_index, int32_t in_dungeon_index);
  bool unequip_equipment(int32_t in_set_index, int32_t in_part);
  // Takes the item off that part in every loadout; false (nothing written) when none
  // held it.
  bool unequip_all(int32_t in_part, int32_t in_inventory_index);
  // Copies loadout 0 into an empty loadout, leaving out items already worn there or by a
  // pet; writes nothing.
  bool clone_if_empty(int32_t in_set_index);

  // Login repair of every loadout (PvP rules for loadout 3); writes when one changed.
  bool check_exception();
  // Repairs one loadout without writing; true when it changed.
  bool check_exception_info(int32_t in_set_index);

  int32_t current_set_index() const { return current_set_index_; }
  // Ignored for the current value, a negative one or one naming no loadout.
  void set_current_set_index(int32_t in_index);

  nlohmann::json save_info() const;
  // False (loadouts unchanged) for no object; keys outside 0-3 are ignored.
  bool load_info(const nlohmann::json* in_obj);
  nlohmann::json save_etc_info() const;
  // A stored index outside the loadouts falls back to 0.
  bool load_etc_info(const nlohmann::json* in_obj);
  bool load_info_enemy(const nlohmann::json* in_obj);
  bool reset_enemy();
  void save();
  bool reset();

  std::vector<int32_t> index_vec() const { return data_.index_vec(); }
  int32_t count() const { return data_.size(); }
  const common_lib::data::data_struct* data_enemy() const { return enemy_.get(); }

 private:
  equipment_set_info_manager();
  void make_sets();
  // The loadout -1 resolves to.
  int32_t resolve(int32_t in_set_index) const;
  int32_t resolve_enemy(int32_t in_set_index) const;
  void refresh_global_buff_after_change(int32_t in_set_index);
  static bool is_loadout_key(int32_t in_index);

  common_lib::data::data_struct data_;
  std::unique_ptr<common_lib::data::data_struct> enemy_;
  int32_t current_set_index_ = 0;
};

}  // namespace vesk::contents::equipment::logic::set_info
