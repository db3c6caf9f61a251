/*
 * Pairs each target with a start point and leaves the shooting to the base class's fire.
 */
#include "obj/unit/skill/unit_skill_roid.h"

namespace vesk::obj::unit::skill {

namespace {
constexpr std::array<std::pair<double, double>, 8> ROID_POINTS{
    {{200, 127}, {210, 157}, {185, 189}, {116, 64}, {60, 96}, {77, 136}, {122, 168}, {91, 205}}};
}  // namespace

bool unit_skill_roid::use_skill(const std::vector<unit_ptr>& in_targets, bool, effect_ptr, int, int) {
  if (!unit_ || in_targets.empty()) return false;
  std::vector<std::pair<point, unit_ptr>> shots;
  // The ninth target (i = 8) starts from (200, 127) again, like the first; a null target still
  // takes up its point.
  for (std::size_t i = 0; i < in_targets.size(); ++i)
    shots.emplace_back(ROID_POINTS[i % ROID_POINTS.size()], in_targets[i]);
  fire(shots, true);
  return true;
}

}  // namespace vesk::obj::unit::skill
