#pragma once
// The pets' part (part 2) of the global buffs: what the pets of a dungeon's fighting
// party give the whole side (their skill's global ability, base and star abilities,
// level and reinforcement specials), built once per dungeon for the player's side
// unless forced, and for the PvP opponent's party on demand. The pet manager owns one.
#include <cstdint>
#include <map>

namespace vesk::obj::pet::logic::util {

class util_buff {
 public:
  static constexpr int32_t PART_PET = 2;

  bool refresh_global_buff(bool in_need_dispatch, int32_t in_dungeon_index, bool in_need_force);
  bool refresh_global_buff_enemy();
  // Adds one pet's contributions to the part (without clearing it first).
  bool refresh_global_buff_item(int32_t in_pet_index, int32_t in_team, int32_t in_star, int32_t in_dungeon_index,
                                int32_t in_lv, int32_t in_reinforcement_lv);
  // Forgets the built dungeons (tests; a run never does).
  void clear() { refresh_dic_.clear(); }

 private:
  // Dungeons whose player-side pet part has been built.
  std::map<int32_t, bool> refresh_dic_;
};

}  // namespace vesk::obj::pet::logic::util
