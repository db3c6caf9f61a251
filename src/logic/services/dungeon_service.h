#pragma once
// Dungeon records as the save synchronisation, the time-away reward and the gold advert
// need them. Provided by the dungeon records (installed from its installer); the null
// stand-in answers as if no record existed.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "logic/services/service_slot.h"

namespace vesk::logic::services {

class dungeon_service {
 public:
  virtual ~dungeon_service() = default;

  // dungeon_info_manager.index_vec: the ids of the player's dungeon records in record
  // order; empty without the dungeon records.
  virtual std::vector<int32_t> index_vec() = 0;
  // 21 when the infinity dungeon has begun, else 20; -1 without the dungeon records.
  virtual int32_t get_normal_dungeon_index() = 0;
  // Current stage of a dungeon (24 is the infinity tower); 0 without a record.
  virtual int32_t get_current_stage(int32_t in_dungeon_index) = 0;
  // The same of the PvP opponent's copied records; 0 without an opponent's record.
  virtual int32_t get_current_stage_enemy(int32_t in_dungeon_index) = 0;
  // Best stage ever reached, and since the last rebirth; 0 without a record.
  virtual int32_t get_max_stage_all_time(int32_t) = 0;
  virtual int32_t get_max_stage_this_time(int32_t) = 0;
  // Sets a dungeon's current stage; false without a record or for the same stage.
  virtual bool set_current_stage(int32_t, int32_t, bool) = 0;
  // Cuts the infinity tower back to stage 1000; false when it is not above.
  virtual bool infinity_tower_restore() = 0;
  // dungeon_story_cooltime_info_manager.get_remain_sec: seconds left of the cooldown of
  // dungeon 23 or 26, negative once passed, -1 when none is recorded.
  virtual double get_remain_sec(int32_t in_dungeon_id) = 0;
  // dungeon_bolteron_info_manager.reserved_soul_stone: soul stones held for the next
  // return.
  virtual int32_t reserved_soul_stone() = 0;
  // dungeon_bolteron_info_manager.add_reserved_soul_stone: banks soul stones for the next
  // return, saving the bolteron group; false below 1.
  virtual bool add_reserved_soul_stone(int32_t in_count) = 0;
  // dungeon_bolteron_info_manager.take_soul_stone: soul stones a bolteron return granted,
  // shown once in the lobby and then reset.
  virtual int32_t take_soul_stone() = 0;
  virtual void reset_take_soul_stone() = 0;
  // dungeon_connect_manager.dungeon_time_attack_reset: the time-attack week check.
  virtual bool dungeon_time_attack_reset() = 0;
  // dungeon_time_attack_manager.update_reset_req_time: the lobby's own play-time total,
  // which asks for the week check past 600 s.
  virtual void time_attack_update_reset_req_time(double in_seconds) = 0;
  // dungeon_info_manager.get_party_data_enemy: the PvP opponent's party of a dungeon, a
  // pet index per slot; empty without a record.
  virtual std::vector<int32_t> get_party_data_enemy(int32_t in_dungeon_index) = 0;
  // dungeon_info_manager.get_party_data: the player's own party of a dungeon, a pet index
  // (or -1) per slot; nothing for a dungeon without its own party or an unknown id.
  virtual std::optional<std::vector<int32_t>> get_party_data(int32_t in_dungeon_index) = 0;
  // dungeon_info.party_set: puts a pet into a slot of a dungeon's own party; refused for a
  // pet already in it, one another party holds against the placement rules, a pet not
  // owned or a slot outside the party.
  virtual bool party_set(int32_t in_dungeon_index, int32_t in_slot, int32_t in_pet_index) = 0;
  // The dungeon's name; empty without a record.
  virtual std::string get_name(int32_t in_dungeon_index) = 0;
  // dungeon_manager.refresh_after_party_change: rebuilds that dungeon's pet buffs, tells
  // the pet screens, saves the records and marks the party and PvP information changed.
  virtual bool refresh_after_party_change(int32_t in_dungeon_index, int32_t in_pet_index) = 0;
  // dungeon_info.is_party: whether the pet is in that dungeon's own party; none when the
  // dungeon has no record.
  virtual std::optional<bool> is_party(int32_t in_dungeon_index, int32_t in_pet_index) = 0;
  // dungeon_info.party_remove, then dungeon_manager.refresh_after_party_change (buffs,
  // refresh events, saves); false when the dungeon has no record or the pet is not in it.
  virtual bool party_remove(int32_t in_dungeon_index, int32_t in_pet_index) = 0;
  // dungeon_manager.is_party_expedition_already_start: the pet's expedition is running.
  virtual bool is_party_expedition_already_start(int32_t in_pet_index) = 0;
  // dungeon_info_manager.is_playing_expedition: the expedition of that dungeon's record is
  // running; false without a record.
  virtual bool is_playing_expedition(int32_t in_dungeon_index) = 0;
};

// The registry's answer while no provider is installed: it answers as an absent
// provider would and holds no data of the provider's own.
class null_dungeon_service : public dungeon_service {
 public:
  std::vector<int32_t> index_vec() override { return {}; }
  int32_t get_normal_dungeon_index() override { return -1; }
  int32_t get_current_stage(int32_t) override { return 0; }
  int32_t get_current_stage_enemy(int32_t) override { return 0; }
  int32_t get_max_stage_all_time(int32_t) override { return 0; }
  int32_t get_max_stage_this_time(int32_t) override { return 0; }
  bool set_current_stage(int32_t, int32_t, bool) override { return false; }
  bool infinity_tower_restore() override { return false; }
  double get_remain_sec(int32_t) override { return -1; }
  int32_t reserved_soul_stone() override { return 0; }
  bool add_reserved_soul_stone(int32_t) override { return false; }
  int32_t take_soul_stone() override { return 0; }
  void reset_take_soul_stone() override {}
  bool dungeon_time_attack_reset() override { return false; }
  void time_attack_update_reset_req_time(double) override {}
  std::vector<int32_t> get_party_data_enemy(int32_t) override { return {}; }
  std::optional<std::vector<int32_t>> get_party_data(int32_t) override { return std::nullopt; }
  bool party_set(int32_t, int32_t, int32_t) override { return false; }
  std::string get_name(int32_t) override { return {}; }
  bool refresh_after_party_change(int32_t, int32_t) override { return false; }
  std::optional<bool> is_party(int32_t, int32_t) override { return std::nullopt; }
  bool party_remove(int32_t, int32_t) override { return false; }
  bool is_party_expedition_already_start(int32_t) override { return false; }
  bool is_playing_expedition(int32_t) override { return false; }
};

VESK_SERVICE_SLOT(dungeon_service, dungeons, "contents/dungeon/dungeon_installer.h")

}  // namespace vesk::logic::services
