#pragma once
// The ring pet part (7) of the global buffs: the abilities of the active unique ring pets
// the party's pets wear, for the player's side under one dungeon key, and for the PvP
// opponent's side under dungeon 34. Held by ring_pet_manager.
//
// A key built once is not built again unless forced, but only while what it was built
// from stays the same: the memo keeps, per key, the party, the worn ring pets with their
// levels and the bound pets' stars, so a change of slot, level, star or party (or a
// load that changes any of them) makes the next rebuild of that key run.
#include <cstdint>
#include <map>
#include <vector>

namespace vesk::contents::equipment::logic::ring_pet::util {

class util_buff {
 public:
  // Rebuilds side 1 for the dungeon (-1: the stage shown); false when skipped.
  bool refresh_global_buff(bool in_need_dispatch, int32_t in_dungeon_index, bool in_need_force);
  bool refresh_global_buff_enemy() const;
  void clear_memo() { built_.clear(); }
  bool is_built(int32_t in_key) const { return built_.contains(in_key); }

 private:
  // What a key's part is built from.
  static std::vector<int64_t> inputs(int32_t in_key);
  std::map<int32_t, std::vector<int64_t>> built_;
};

}  // namespace vesk::contents::equipment::logic::ring_pet::util
