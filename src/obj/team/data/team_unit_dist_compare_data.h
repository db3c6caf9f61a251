#pragma once
// A running best of one edge during a side's edge scan: the unit kept and the edge x it
// was kept for. A later unit with an equal edge replaces the one held.
#include <memory>

namespace vesk::obj::unit {
class unit;
}

namespace vesk::obj::team::data {

class team_unit_dist_compare_data {
 public:
  // Takes the unit when none is held or its edge is not greater (compare_min) / not
  // smaller (compare_max) than the one held; an absent unit is never taken.
  bool compare_min(const std::shared_ptr<unit::unit>& in_unit, double in_edge);
  bool compare_max(const std::shared_ptr<unit::unit>& in_unit, double in_edge);
  const std::shared_ptr<unit::unit>& unit() const { return unit_; }
  double edge() const { return edge_; }

 private:
  std::shared_ptr<unit::unit> unit_;
  double edge_ = 0;
};

}  // namespace vesk::obj::team::data
