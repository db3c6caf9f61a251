/*
 * Chooses the weather: rain in the first ten levels, smoke for the dragon background, otherwise a
 * random pick from the background's candidates without the type now shown.
 */
#include "stages/ingame_abstract/util/util_bg_particle.h"

#include <vector>

#include "stages/ingame_abstract/bg/bg_enum.h"

namespace vesk::stages::ingame_abstract::util {

namespace bg_enum = ingame_abstract::bg::bg_enum;

namespace {
constexpr int NONE = 0;
constexpr int RAIN = 1;
constexpr int SMOKE = 3;

// The full list before exclusion. For background 2 with rain shown only smoke is left, so its
// weather alternates.
std::vector<int> candidates(int in_bg) {
  switch (in_bg) {
    case 1:
    case 5:
    case static_cast<int>(bg_enum::TYPE_BOSS):
    case static_cast<int>(bg_enum::TYPE_FIRE_MOUNTAIN_1):
      return {NONE, RAIN};
    case 2:
      return {RAIN, SMOKE};
    case 3:
    case 4:
    case 6:
    case 7:
      return {NONE, RAIN, SMOKE};
    default:
      // A range cannot be a case label, hence the test here; devildom 6 falls outside it and has
      // no candidates.
      if (in_bg >= static_cast<int>(bg_enum::TYPE_DEVILDOM_1) && in_bg <= static_cast<int>(bg_enum::TYPE_DEVILDOM_5))
        return {NONE, RAIN};
      return {};
  }
}
}  // namespace

int util_bg_particle::refresh(int in_bg_type, int in_stage_lv, int in_excluded_type, bool in_is_boss_stage) {
  // Comes before the dragon test, so below level 11 even that background gets rain.
  if (in_stage_lv < 11) return RAIN;
  // The dragon's smoke stays whatever is shown now.
  if (in_bg_type == static_cast<int>(bg_enum::TYPE_DRAGON)) return SMOKE;
  return ingame_abstract::util::util_bg_abstract::refresh(in_bg_type, in_stage_lv, in_excluded_type, in_is_boss_stage);
}

std::unique_ptr<util_bg_particle::type_vec> util_bg_particle::get_enable_type_vec(int in_bg_type,
                                                                                  int in_excluded_type) const {
  // The excluded type is ignored, in line with refresh, so smoke may follow smoke.
  if (in_bg_type == static_cast<int>(bg_enum::TYPE_DRAGON)) return std::make_unique<type_vec>(type_vec{SMOKE});
  const auto list = candidates(in_bg_type);
  // Null means no weather is known for this background, and the base refresh answers -1.
  if (list.empty()) return nullptr;
  auto vec = std::make_unique<type_vec>();
  for (int type : list) push_enable_type_vec(vec.get(), type, in_excluded_type);
  return vec;
}

}  // namespace vesk::stages::ingame_abstract::util
