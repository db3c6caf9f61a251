#pragma once
// The argument of the time-attack result popup (kind 118): the run's distance and the
// pets' damage, highest first.
#include <vector>

#include "obj/unit/util/unit_deal_data.h"

namespace vesk::contents::dungeon::logic::dungeon_time_attack {

struct dungeon_time_attack_result_data {
  int act = 0;
  std::vector<obj::unit::util::unit_deal_data> deal_vec;
};

}  // namespace vesk::contents::dungeon::logic::dungeon_time_attack
