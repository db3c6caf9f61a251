#pragma once
// The hall of fame's fixed entries, in the order the ranking popup lists them. Made by
// the hall-of-fame screen for its list and dropped with it; the entries never change.
#include <vector>

#include "contents/ranking/logic/hall_of_fame/hall_of_fame_data.h"

namespace vesk::contents::ranking::logic::hall_of_fame {

class hall_of_fame_manager {
 public:
  hall_of_fame_manager();
  const std::vector<hall_of_fame_data>& items() const { return items_; }

 private:
  // The first players past stages 5,000 and 10,000 of the infinity dungeon.
  void init_dungeon_infinity_clear_5000();
  std::vector<hall_of_fame_data> items_;
};

}  // namespace vesk::contents::ranking::logic::hall_of_fame
