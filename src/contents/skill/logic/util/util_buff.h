#pragma once
// Feeds the skill part of the global buffs: the abilities of the passive skills and of
// the monster skill in the set in use, filed per side and dungeon. Owned by
// skill_manager and reached through it; holds no state, each call rebuilds the part.
#include <cstdint>
#include <functional>

namespace vesk::contents::skill::logic::info {
class skill_info;
}

namespace vesk::contents::skill::logic::util {

class util_buff {
 public:
  // Rebuilds part 3 of side 1 under the shown stage. False, with the part left empty,
  // when that stage does not use the heroine.
  bool refresh_global_buff(bool in_need_dispatch) const;
  // Rebuilds part 3 of side 2 under the PvP dungeon from the opponent's set in use.
  bool refresh_global_buff_enemy() const;

 private:
  using equip_lookup = std::function<int32_t(int32_t in_slot)>;
  using info_lookup = std::function<const info::skill_info*(int32_t in_skill_index)>;
  void add_equipped(int32_t in_team, int32_t in_dungeon, const equip_lookup& in_equip,
                    const info_lookup& in_info) const;
};

}  // namespace vesk::contents::skill::logic::util
