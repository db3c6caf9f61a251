#pragma once
// Display texts of rewards: what a reward list row or notice says about one reward.
#include <cstdint>
#include <string>

namespace vesk::obj::reward::logic::util {

class util_str {
 public:
  // "" for a type without a text (16, 999, unknown ids).
  std::string str_reward(int32_t in_type, int32_t in_index, double in_value) const;
};

}  // namespace vesk::obj::reward::logic::util
