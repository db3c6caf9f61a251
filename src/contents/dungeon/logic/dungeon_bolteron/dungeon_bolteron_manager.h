#pragma once
// The bolteron climb's level reward: the soul stones one cleared level banks.
#include <cstdint>

namespace vesk::contents::dungeon::logic {

class dungeon_bolteron_manager {
 public:
  // The climb's last level; once it is cleared the climb stands at MAX_LEVEL + 1.
  static constexpr int32_t MAX_LEVEL = 50;

  static dungeon_bolteron_manager& getInstance() {
    static dungeon_bolteron_manager instance;
    return instance;
  }
  // 0 below level 1; otherwise 1 plus 2 for every multiple of 5 up to the level.
  static constexpr int32_t get_reward_value(int32_t in_level) { return in_level < 1 ? 0 : 1 + 2 * (in_level / 5); }
  // What the levels below in_level bank together (the reserve of a climb standing at
  // in_level); levels past the last bank nothing.
  static constexpr int32_t get_reward_sum_below(int32_t in_level) {
    int32_t sum = 0;
    for (int32_t l = 1; l < in_level && l <= MAX_LEVEL; ++l) sum += get_reward_value(l);
    return sum;
  }
  // The largest reserve: a whole climb, since only the return, which empties the reserve,
  // sends the climb back to level 1.
  static constexpr int32_t RESERVE_MAX = 520;

 private:
  dungeon_bolteron_manager() = default;
};

static_assert(dungeon_bolteron_manager::RESERVE_MAX ==
              dungeon_bolteron_manager::get_reward_sum_below(dungeon_bolteron_manager::MAX_LEVEL + 1));

}  // namespace vesk::contents::dungeon::logic
