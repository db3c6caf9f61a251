#pragma once
// The good of the reward-type recipe and its owner: this program's TYPE_RECIPE pays one
// keepsake per record (its index says which of three), registered from recipe_rewards.cpp.
// Process-wide, put back empty by the process reset.
#include <cstdint>
#include <map>

namespace vesk::test::recipes {

class recipe_goods {
 public:
  static constexpr int32_t KINDS = 3;
  static recipe_goods& getInstance();
  // Takes one keepsake of that kind; false for a kind out of 0 to 2.
  bool add(int32_t in_index);
  int count(int32_t in_index) const;
  void clear() { counts_.clear(); }

 private:
  std::map<int32_t, int> counts_;
};

}  // namespace vesk::test::recipes
