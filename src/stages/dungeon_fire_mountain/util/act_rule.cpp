/*
 * Holds the act tables as plain switches with no run state, so the same act and roll give the same
 * answer.
 */
#include "stages/dungeon_fire_mountain/util/act_rule.h"

namespace vesk::stages::dungeon_fire_mountain::util {

int act_rule::enemy_level(int in_act) {
  switch (in_act) {
    case 1:
      return 10;
    case 2:
      return 30;
    case 3:
      return 50;
    case 4:
      return 60;
    default:
      return 80;
  }
}

// The lists are function statics, so the returned reference stays valid after the call.
const std::vector<int>& act_rule::monsters(int in_act) {
  static const std::vector<int> act1{60, 60, 54, 54, 62, 62, 63, 63, 63};
  static const std::vector<int> act2{60, 60, 54, 54, 62, 62, 63, 63, 63, 41};
  static const std::vector<int> act3{23, 23, 23, 41, 41, 41};
  static const std::vector<int> act4{41, 41, 59, 59};
  static const std::vector<int> act5{59, 59, 59};
  switch (in_act) {
    case 1:
      return act1;
    case 2:
      return act2;
    case 3:
      return act3;
    case 4:
      return act4;
    default:
      return act5;
  }
}

std::optional<act_rule::drop> act_rule::drop_of(int in_act, double in_roll) {
  const bool better = in_roll < BETTER_KIND_BELOW;
  switch (in_act) {
    case 1:
      return drop{0, 1, 3};
    case 2:
      return better ? drop{1, 1, 3} : drop{0, 3, 5};
    case 3:
      return better ? drop{2, 1, 3} : drop{1, 3, 5};
    case 4:
      return better ? drop{3, 1, 1} : drop{2, 3, 5};
    case 5:
      return drop{3, 1, 3};
    default:
      return std::nullopt;
  }
}

}  // namespace vesk::stages::dungeon_fire_mountain::util
