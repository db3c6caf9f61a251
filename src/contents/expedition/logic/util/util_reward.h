#pragma once
// The daily grant of the expeditions and their reward bonuses (the party abilities that
// add to or multiply a dungeon's rewards). Owned by expedition_manager.
#include <cstdint>
#include <memory>
#include <vector>

namespace vesk::obj::reward::logic {
class reward_dungeon_data;
}

namespace vesk::contents::expedition::api {
class expedition_info;
}

namespace vesk::contents::expedition::logic::util {

class util_reward {
 public:
  // Pays a due daily reward (dungeon 30 banks its gold) and moves the due time on; false
  // when nothing is due or the grant was refused (the next step retries).
  bool take_reward_daily(int32_t in_dungeon_index, api::expedition_info* in_info,
                         std::vector<std::shared_ptr<obj::reward::logic::reward_dungeon_data>>* out_list) const;
  double get_reward_add_count(int32_t in_dungeon_index) const;
  double get_reward_add_value(int32_t in_dungeon_index) const;
};

}  // namespace vesk::contents::expedition::logic::util
