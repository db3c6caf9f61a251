#pragma once
// The equipment part of the global buff store: the abilities of the items the heroine
// wears in the loadout of a dungeon, of the item sets that loadout completes, and of the
// rings the dungeon's pets wear; and the same for the PvP opponent. Remembers which
// dungeons were built in this run, so unforced callers build each only once. Held by
// equipment_manager.
#include <cstdint>
#include <map>

namespace vesk::contents::equipment::logic::util {

class util_buff {
 public:
  // d < 0 is the stage shown. False (nothing changed) when not forced and d was built
  // already in this run. With in_need_dispatch the units rebuild and announce their
  // stats, otherwise their stats are marked stale.
  bool refresh_global_buff(bool in_need_dispatch, int32_t in_dungeon_index, bool in_need_force);
  // The opponent's side for the PvP dungeon, always rebuilt.
  bool refresh_global_buff_enemy() const;
  bool is_refreshed(int32_t in_dungeon_index) const { return refreshed_.contains(in_dungeon_index); }
  // After a rebuild of an own part of the store (equipment, album, ring pets): the units
  // rebuild and announce their stats with in_need_dispatch, otherwise their stats are
  // marked stale.
  static void refresh_unit_stat(bool in_need_dispatch);

 private:
  std::map<int32_t, bool> refreshed_;
};

}  // namespace vesk::contents::equipment::logic::util
