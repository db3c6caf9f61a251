#pragma once
// What the pets ask of the dungeon records: the party a dungeon holds, a pet's place in
// the dungeons' parties and expeditions, the opponent's PvP party and the free-entry
// cooldown a pet's star adds to. The dungeon feature joins its share when the program
// starts (join); while none joined, the answers are those of absent records (no stage,
// no party, nothing running). The share is wiring and stays for the process.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/joined_share.h"

namespace vesk::obj::pet::logic {

class pet_dungeon_parts : public ::vesk::platform::joined_share<pet_dungeon_parts> {
 public:
  // The dungeon feature's share; each answer here is the absent records'.
  class part {
   public:
    virtual ~part() = default;
    // dungeon_info_manager: a dungeon's current stage, its own party (a pet index or -1
    // per slot) and the PvP opponent's party, whether a pet is in its own party, whether
    // its expedition runs.
    virtual int32_t get_current_stage(int32_t) { return 0; }
    virtual std::vector<int32_t>* get_party_data(int32_t) { return nullptr; }
    virtual std::vector<int32_t>* get_party_data_enemy(int32_t) { return nullptr; }
    virtual bool is_party(int32_t, int32_t) { return false; }
    virtual bool is_playing_expedition(int32_t) { return false; }
    // dungeon_manager: the dungeon whose party holds the pet (-1 none), whether a party of
    // a dungeon or an expedition holds it, whether its expedition runs, and its removal
    // from every party or from the expeditions' parties.
    virtual int32_t find_party_dungeon_all(int32_t) { return -1; }
    virtual bool is_party_dungeon(int32_t) { return false; }
    virtual bool is_party_expedition(int32_t) { return false; }
    virtual bool is_party_expedition_already_start(int32_t) { return false; }
    virtual bool party_remove_all(int32_t) { return false; }
    virtual bool party_remove_expedition(int32_t) { return false; }
    // dungeon_connect_manager: one more free entry of the dungeons with a cooldown.
    virtual bool cooltime_max_add() { return false; }
  };
};

}  // namespace vesk::obj::pet::logic
