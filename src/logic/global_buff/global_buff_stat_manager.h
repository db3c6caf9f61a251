#pragma once
// The stat part of the global buff store: for each side, dungeon and part, the stat
// ratios that global abilities grant to an audience (a side, the heroine, pets of a
// position, range or type, one pet). A unit's stat rebuild sums, per stat, every
// record that serves it. Filled only through global_buff_manager; never saved.
#include <cstdint>

#include "logic/global_buff/global_buff_stat.h"
#include "logic/global_buff/global_buff_tree.h"

namespace vesk::logic::services {
struct unit_placement;
}

namespace vesk::logic::global_buff {

class global_buff_stat_manager {
 public:
  static global_buff_stat_manager& getInstance();

  bool add_ratio(int32_t in_team, int32_t in_dungeon_index, int32_t in_container_type, int32_t in_ability_index,
                 double in_ratio);
  // The summed ratio of one stat for one unit, from store side in_team; the unit's
  // position and range come from its base stat record (null: 0).
  double get_ratio_using_data(int32_t in_team, int32_t in_dungeon_index, int32_t in_stat_id, int32_t in_team_type,
                              int32_t in_unit_type, int32_t in_unit_sub_type, int32_t in_unit_index,
                              const services::unit_placement* in_placement) const;
  // As above, reading the unit kind's table record and pet type; 0 without a record.
  double get_ratio(int32_t in_team, int32_t in_dungeon_index, int32_t in_stat_id, int32_t in_team_type,
                   int32_t in_unit_type, int32_t in_unit_index) const;
  // The first stored value of an id in the dungeon's parts 0..9; none when absent.
  const ability::ability_stat_data* get_ability(int32_t in_team, int32_t in_dungeon_index,
                                                int32_t in_ability_index) const;
  bool reset(int32_t in_team);
  bool reset_part(int32_t in_team, int32_t in_dungeon_index, int32_t in_container_type);

  // The audience an id's ratio serves when added to a side's store.
  static global_buff_audience audience_of(int32_t in_team, int32_t in_ability_index);

 private:
  global_buff_stat_manager() = default;
  mutable global_buff_tree<global_buff_stat> tree_;
};

}  // namespace vesk::logic::global_buff
