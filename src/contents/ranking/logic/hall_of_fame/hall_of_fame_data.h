#pragma once
// One fixed hall-of-fame entry: the title, the feat and the nickname of the player who
// did it first. A plain value.
#include <string>

namespace vesk::contents::ranking::logic::hall_of_fame {

struct hall_of_fame_data {
  std::string name;
  std::string desc;
  std::string user_name;
  bool operator==(const hall_of_fame_data&) const = default;
};

}  // namespace vesk::contents::ranking::logic::hall_of_fame
