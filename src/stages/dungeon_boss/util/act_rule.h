#pragma once
// The boss dungeon's rules per act: the boss level, the draw of the act's boss among
// the summonable boss monsters (monster 24 admitted; monster 48 when there is none),
// the reward type of the boss materials and the heal between acts.
#include <vector>

namespace vesk::stages::dungeon_boss::util {

struct act_rule {
  static constexpr int FALLBACK_BOSS_INDEX = 48;
  static constexpr double HEAL_RATIO = 0.2;

  // 50, 80, 120, 220 for acts 1 to 4; 300 for act 5 and any other act.
  static int boss_level(int in_act);
  // The candidate at whole part of in_draw x count (in_draw in [0, 1)); 48 without any.
  static int pick_boss(const std::vector<int>& in_candidates, double in_draw);
  // The monster table's boss candidates in table order (empty without the table).
  static std::vector<int> boss_candidates();
};

}  // namespace vesk::stages::dungeon_boss::util
