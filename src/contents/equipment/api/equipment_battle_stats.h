#pragma once
// What the unit kinds' stat builds and the stages need of the equipment worn: stat sums,
// abilities and the global buffs of the equipment. Provided by the equipment feature's
// installer; the null stand-in answers as if nothing were worn.
#include <cstdint>
#include <map>
#include <optional>

#include "logic/services/service_slot.h"

namespace vesk::logic::ability {
class ability_container;
}
namespace vesk::obj::unit::info {
class unit_equipment_info;
}

namespace vesk::contents::equipment::api {

class equipment_battle_stats {
 public:
  virtual ~equipment_battle_stats() = default;
  // Rebuilds the equipment part of the player's global buffs for a dungeon (need
  // dispatch, dungeon index or -1 for the stage shown, need force); false when skipped.
  virtual bool refresh_global_buff(bool in_need_dispatch, int32_t in_dungeon_index, bool in_need_force) = 0;
  // The PvP opponent's parts of the opponent side's global buffs of the PvP dungeon, each
  // emptied first and built from the opponent's loaded copies: the equipment part (the
  // PvP loadout and the rings of the party pets) and the equipment album part (the
  // album pages the opponent completed; false when none).
  virtual bool refresh_global_buff_enemy() = 0;
  virtual bool refresh_global_buff_album_enemy() = 0;
  // The heroine's worn equipment in one of her loadouts (-1 the one in use; side 2 the
  // opponent's): the items' stats, reinforcement included, summed by stat id, leaving
  // out items PvP refuses while a PvP dungeon is shown; none when the loadout is missing.
  virtual std::optional<std::map<int32_t, double>> get_hero_equipment_stat_sums(int32_t in_set_index,
                                                                                int32_t in_team) = 0;
  // Merges the abilities of the items worn in that loadout and of the item sets they
  // complete into the container; false for no container or no loadout.
  virtual bool refresh_hero_equipment_ability(::vesk::logic::ability::ability_container* in_container,
                                              int32_t in_set_index, int32_t in_team) = 0;
  // The items a pet's slot holder holds (side 2 the opponent's copies), summed by stat as
  // for the heroine; empty without a holder.
  virtual std::map<int32_t, double> get_unit_equipment_stat_sums(
      const ::vesk::obj::unit::info::unit_equipment_info* in_slots, int32_t in_team) = 0;
  // Merges the abilities of a pet's worn ring (part 3); false for no container or holder.
  virtual bool refresh_pet_equipment_ability(::vesk::logic::ability::ability_container* in_container,
                                             const ::vesk::obj::unit::info::unit_equipment_info* in_slots,
                                             int32_t in_team) = 0;
  // The player's loadout (-1 the one in use) wears an item of that equipment base.
  virtual bool is_hero_equipped_base(int32_t in_base_index, int32_t in_set_index) = 0;
  // Members of an item set worn in the player's loadout in use; 0 for an unknown set.
  virtual int32_t get_set_count(int32_t in_item_set_index) = 0;
  // equipment_set_info_manager.clone_if_empty: copies loadout 0 into an empty loadout of
  // the heroine; true when it copied.
  virtual bool clone_if_empty(int32_t in_set_index) = 0;
};

class null_equipment_battle_stats : public equipment_battle_stats {
 public:
  bool refresh_global_buff(bool, int32_t, bool) override { return false; }
  bool refresh_global_buff_enemy() override { return false; }
  bool refresh_global_buff_album_enemy() override { return false; }
  bool clone_if_empty(int32_t) override { return false; }
  // Without the equipment feature the heroine wears nothing.
  std::optional<std::map<int32_t, double>> get_hero_equipment_stat_sums(int32_t, int32_t) override {
    return std::map<int32_t, double>{};
  }
  bool refresh_hero_equipment_ability(::vesk::logic::ability::ability_container*, int32_t, int32_t) override {
    return false;
  }
  std::map<int32_t, double> get_unit_equipment_stat_sums(const ::vesk::obj::unit::info::unit_equipment_info*,
                                                         int32_t) override {
    return {};
  }
  bool refresh_pet_equipment_ability(::vesk::logic::ability::ability_container*,
                                     const ::vesk::obj::unit::info::unit_equipment_info*, int32_t) override {
    return false;
  }
  bool is_hero_equipped_base(int32_t, int32_t) override { return false; }
  int32_t get_set_count(int32_t) override { return 0; }
};

}  // namespace vesk::contents::equipment::api

VESK_FEATURE_SLOT(vesk::contents::equipment::api, equipment_battle_stats, battle_stats,
                  "contents/equipment/equipment_installer.h")
