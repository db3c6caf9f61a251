#pragma once
// The best candidate so far on one side (left or right) of a searching unit.
#include <memory>

namespace vesk::obj::unit {
class unit;
}

namespace vesk::obj::unit::state {

struct find_target_dest_data {
  std::shared_ptr<unit> target;
  int range_type_priority = -1;
  double dist_x = 0;
  double dist_y = 0;
  bool has_agro = false;
};

}  // namespace vesk::obj::unit::state
