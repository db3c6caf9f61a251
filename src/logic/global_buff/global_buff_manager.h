#pragma once
// The one entry for the sources that feed the global buff store: takes only abilities
// whose catalogue row is global, sends stat changes to the stat store as ratios and all
// others to the ability store, and empties a part or a whole side.
#include <cstdint>
#include <memory>
#include <vector>

namespace vesk::logic::ability {
class ability_stat_data;
}

namespace vesk::logic::global_buff {

class global_buff_manager {
 public:
  static global_buff_manager& getInstance();

  bool add(int32_t in_team, int32_t in_dungeon_index, int32_t in_container_type,
           const ability::ability_stat_data* in_data);
  // False for an empty list; otherwise adds each in order and answers true.
  bool add_using_vec(int32_t in_team, int32_t in_dungeon_index, int32_t in_container_type,
                     const std::vector<std::shared_ptr<ability::ability_stat_data>>* in_vec);
  // Empties every part of every dungeon of a side (stat store first).
  bool reset(int32_t in_team);
  bool reset_part(int32_t in_team, int32_t in_dungeon_index, int32_t in_container_type);
  // The dungeons with stores of their own, in dungeon-record order.
  std::vector<int32_t> dungeon_index_vec() const;

 private:
  global_buff_manager() = default;
};

}  // namespace vesk::logic::global_buff
