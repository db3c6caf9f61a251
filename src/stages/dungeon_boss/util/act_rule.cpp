/*
 * Decides which boss an act brings and at what level. boss_candidates reads the monster table, and
 * pick_boss turns a random number into one entry of that list.
 */
#include "stages/dungeon_boss/util/act_rule.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "obj/monster/logic/data/local_data.h"

namespace vesk::stages::dungeon_boss::util {

int act_rule::boss_level(int in_act) {
  switch (in_act) {
    case 1:
      return 50;
    case 2:
      return 80;
    case 3:
      return 120;
    case 4:
      return 220;
    default:
      return 300;
  }
}

int act_rule::pick_boss(const std::vector<int>& in_candidates, double in_draw) {
  if (in_candidates.empty()) return FALLBACK_BOSS_INDEX;
  // With 5 candidates a draw of 0.5 gives 2.5, so index 2. A draw of 1.0 gives 5, which the next
  // line holds at the last index, 4.
  const double at = std::floor(std::clamp(in_draw, 0.0, 1.0) * static_cast<double>(in_candidates.size()));
  return in_candidates[std::min(static_cast<std::size_t>(at), in_candidates.size() - 1)];
}

std::vector<int> act_rule::boss_candidates() {
  auto list = obj::monster::logic::data::local_data::getInstance().get_boss_index_vec(true, true);
  // A missing list becomes an empty one, which pick_boss answers with the fallback boss.
  return list ? *list : std::vector<int>{};
}

}  // namespace vesk::stages::dungeon_boss::util
