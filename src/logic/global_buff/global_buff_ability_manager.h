#pragma once
// The ability part of the global buff store: per side, dungeon and part, audience
// records each holding the merged global abilities that are not plain stat changes,
// many under the local id units read. Units copy the records that serve them at every
// ability rebuild; sides and the economy ask side-level ratios (unit type 999).
#include <cstdint>

#include "logic/global_buff/global_buff_ability.h"
#include "logic/global_buff/global_buff_tree.h"

namespace vesk::logic::ability {
class ability_container;
class ability_stat_data;
}  // namespace vesk::logic::ability

namespace vesk::logic::global_buff {

class global_buff_ability_manager {
 public:
  static global_buff_ability_manager& getInstance();

  bool add(int32_t in_team, int32_t in_dungeon_index, int32_t in_container_type,
           const ability::ability_stat_data* in_data);
  // The summed ratio (probability rolls drawn per record) over the records of store side
  // in_team that serve the audience of that same side.
  double get_ratio(int32_t in_ability_index, int32_t in_dungeon_index, int32_t in_team, int32_t in_unit_type,
                   int32_t in_unit_index, int32_t in_pos_type, int32_t in_range_type) const;
  const ability::ability_stat_data* get_ability_stat_data(int32_t in_ability_index, int32_t in_team,
                                                          int32_t in_dungeon_index, int32_t in_team_type,
                                                          int32_t in_unit_type, int32_t in_unit_index,
                                                          int32_t in_pos_type, int32_t in_range_type) const;
  // Merges every serving record's container into the destination (not emptied first).
  bool refresh(int32_t in_team, int32_t in_dungeon_index, int32_t in_team_type, int32_t in_unit_type,
               int32_t in_unit_index, int32_t in_pos_type, int32_t in_range_type,
               ability::ability_container* in_dest) const;
  // refresh with the position and range of the unit kind's table record.
  bool refresh_unit(int32_t in_team, int32_t in_dungeon_index, int32_t in_team_type, int32_t in_unit_type,
                    int32_t in_unit_index, ability::ability_container* in_dest) const;
  // Gold bonus of pet 51's ring pet while it is away in the gold room.
  double get_gold_add_ratio_using_goldy_gold(int32_t in_dungeon_index) const;
  bool reset(int32_t in_team);
  bool reset_part(int32_t in_team, int32_t in_dungeon_index, int32_t in_container_type);

  static global_buff_audience audience_of(int32_t in_team, int32_t in_ability_index);

 private:
  global_buff_ability_manager() = default;
  global_buff_audience query(int32_t in_team_type, int32_t in_unit_type, int32_t in_unit_index, int32_t in_pos_type,
                             int32_t in_range_type) const;
  mutable global_buff_tree<global_buff_ability> tree_;
};

}  // namespace vesk::logic::global_buff
