#pragma once
// The bolteron climb's level reward: the soul stones one cleared level banks.
#include <cstdint>

namespace vesk::contents::dungeon::logic {

class dungeon_bolteron_manager {
 public:
  static dungeon_bolteron_manager& getInstance() {
    static dungeon_bolteron_manager instance;
    return instance;
  }
  // 0 below level 1; otherwise 1 plus 2 for every multiple of 5 up to the level.
  static int32_t get_reward_value(int32_t in_level) { return in_level < 1 ? 0 : 1 + 2 * (in_level / 5); }

 private:
  dungeon_bolteron_manager() = default;
};

}  // namespace vesk::contents::dungeon::logic
