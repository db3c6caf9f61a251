#pragma once
// One distance band of the time attack's weekly reward: its index (1..20) and its
// rebirth-point ratio as a reward of type 27 (index 0, value = the ratio, ratio 1).
#include <cstdint>

#include "obj/reward/logic/reward_data.h"

namespace vesk::contents::dungeon::logic::dungeon_time_attack {

struct dungeon_time_attack_reward_data {
  int32_t index = 0;
  obj::reward::logic::reward_data reward{27, 0, 0, 1};
  // The reward's value; 0 without a reward.
  double reward_value() const { return reward.value(); }
};

}  // namespace vesk::contents::dungeon::logic::dungeon_time_attack
