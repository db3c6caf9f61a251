/*
 * Keeps whichever unit lies furthest out as a scan offers them one by one.
 */
#include "obj/team/data/team_unit_dist_compare_data.h"

namespace vesk::obj::team::data {

bool team_unit_dist_compare_data::compare_min(const std::shared_ptr<unit::unit>& in_unit, double in_edge) {
  if (!in_unit) return false;
  // Without the unit_ test, a first edge of 300 would lose to the initial 0.
  if (unit_ && in_edge > edge_) return false;
  unit_ = in_unit;
  edge_ = in_edge;
  return true;
}

bool team_unit_dist_compare_data::compare_max(const std::shared_ptr<unit::unit>& in_unit, double in_edge) {
  if (!in_unit) return false;
  if (unit_ && in_edge < edge_) return false;
  unit_ = in_unit;
  edge_ = in_edge;
  return true;
}

}  // namespace vesk::obj::team::data
