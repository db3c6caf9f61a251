/*
 * Pairs each of ten fixed points with a target, fires the volley, then sends the iron ball and
 * shows the use notice. The cast counts as done once there is a caster and at least one target,
 * whatever the later calls answer.
 */
#include "obj/unit/skill/unit_skill_joe.h"

#include <algorithm>
#include <cmath>

#include "obj/unit/skill/skill_obj_parts.h"
#include "obj/unit/unit.h"
#include "platform/core/clock.h"

namespace vesk::obj::unit::skill {

namespace {
constexpr int SKILL_IRONBALL = 67;
constexpr std::array<std::pair<double, double>, 10> POINTS{{{42, 338},
                                                            {126, 287},
                                                            {210, 322},
                                                            {109, 351},
                                                            {95, 406},
                                                            {153, 437},
                                                            {224, 415},
                                                            {241, 454},
                                                            {155, 489},
                                                            {229, 503}}};
}  // namespace

bool unit_skill_joe::use_skill(const std::vector<unit_ptr>& in_targets, bool, effect_ptr in_effect, int in_target_type,
                               int) {
  // The empty check also protects the index arithmetic below, where a size of 0 minus 1 would wrap
  // around.
  if (!unit_ || in_targets.empty()) return false;
  std::vector<std::pair<point, unit_ptr>> shots;
  for (std::size_t i = 0; i < POINTS.size(); ++i) {
    std::size_t t = i;
    // With 3 targets, shots 0 to 2 take targets 0 to 2 and the other seven draw at random: 0.99 *
    // 3 floors to 2. The min keeps a draw of exactly 1.0 inside the list.
    if (t >= in_targets.size())
      t = std::min(static_cast<std::size_t>(std::floor(platform::random() * static_cast<double>(in_targets.size()))),
                   in_targets.size() - 1);
    shots.emplace_back(POINTS[i], in_targets[t]);
  }
  fire(shots, false);
  // The iron ball follows even when no shot could leave.
  auto& objs = joined_skill_obj_parts();
  objs.make_skill(SKILL_IRONBALL, unit_->shared_unit(), in_targets, false, std::move(in_effect), in_target_type, 0);
  objs.show_skill_use_notice(unit_->shared_unit(), skill_index_);
  return true;
}

}  // namespace vesk::obj::unit::skill
