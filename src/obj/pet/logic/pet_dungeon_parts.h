#pragma once
// What the pets ask of the dungeon records: the party a dungeon holds, a pet's place in
// the dungeons' parties and expeditions, the opponent's PvP party and the free-entry
// cooldown a pet's star adds to. The dungeon feature joins its share from the start-up
// list's wiring phase (registry::join); while none joined, null_pet_dungeon_parts answers
// as absent records would (no stage, no party, nothing running). The share is wiring and
// stays for the process.
#include <cstdint>
#include <vector>

#include "logic/services/service_slot.h"

namespace vesk::obj::pet::logic {

class pet_dungeon_parts {
 public:
  virtual ~pet_dungeon_parts() = default;
  // dungeon_info_manager: a dungeon's current stage, its own party (a pet index or -1
  // per slot) and the PvP opponent's party, whether a pet is in its own party, whether
  // its expedition runs.
  virtual int32_t get_current_stage(int32_t in_dungeon_index) = 0;
  virtual std::vector<int32_t>* get_party_data(int32_t in_dungeon_index) = 0;
  virtual std::vector<int32_t>* get_party_data_enemy(int32_t in_dungeon_index) = 0;
  virtual bool is_party(int32_t in_dungeon_index, int32_t in_pet_index) = 0;
  virtual bool is_playing_expedition(int32_t in_dungeon_index) = 0;
  // dungeon_manager: the dungeon whose party holds the pet (-1 none), whether a party of
  // a dungeon or an expedition holds it, whether its expedition runs, and its removal
  // from every party or from the expeditions' parties.
  virtual int32_t find_party_dungeon_all(int32_t in_pet_index) = 0;
  virtual bool is_party_dungeon(int32_t in_pet_index) = 0;
  virtual bool is_party_expedition(int32_t in_pet_index) = 0;
  virtual bool is_party_expedition_already_start(int32_t in_pet_index) = 0;
  virtual bool party_remove_all(int32_t in_pet_index) = 0;
  virtual bool party_remove_expedition(int32_t in_pet_index) = 0;
  // dungeon_connect_manager: one more free entry of the dungeons with a cooldown.
  virtual bool cooltime_max_add() = 0;
};

// The absent records' answers.
class null_pet_dungeon_parts : public pet_dungeon_parts {
 public:
  int32_t get_current_stage(int32_t) override { return 0; }
  std::vector<int32_t>* get_party_data(int32_t) override { return nullptr; }
  std::vector<int32_t>* get_party_data_enemy(int32_t) override { return nullptr; }
  bool is_party(int32_t, int32_t) override { return false; }
  bool is_playing_expedition(int32_t) override { return false; }
  int32_t find_party_dungeon_all(int32_t) override { return -1; }
  bool is_party_dungeon(int32_t) override { return false; }
  bool is_party_expedition(int32_t) override { return false; }
  bool is_party_expedition_already_start(int32_t) override { return false; }
  bool party_remove_all(int32_t) override { return false; }
  bool party_remove_expedition(int32_t) override { return false; }
  bool cooltime_max_add() override { return false; }
};

}  // namespace vesk::obj::pet::logic

VESK_WIRING_SLOT(vesk::obj::pet::logic, pet_dungeon_parts, joined_pet_dungeon_parts,
                 "contents/dungeon/dungeon_installer.cpp")
