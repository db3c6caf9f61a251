#pragma once
// The level calculator: the origin values of the five growing stats from the base
// stats, the level, the reinforcement level and the star, and the transcendence
// ratio. Stateless.
#include <cstdint>

namespace vesk::obj::unit::stat {
class unit_stat;
class unit_base_stat;
}  // namespace vesk::obj::unit::stat

namespace vesk::obj::unit::stat::util {

class util_stat {
 public:
  static constexpr double TRANSCEDENCE_BUFF_RATIO = 0.1;

  bool refresh_stat(unit_stat* in_stat, const unit_base_stat* in_base_stat, int32_t in_lv, int32_t in_reinforcement_lv,
                    int32_t in_star, int32_t in_transcedence_lv) const;
  // The per-level increment after the star bonus (k per star above 1, stars above 5
  // count as 5); an increment of 0 stays 0.
  static double star_increment(double in_increment, int32_t in_star, double in_k);
  // Level part plus reinforcement part, each rounded.
  static double level_value(double in_base, double in_increment, int32_t in_lv, int32_t in_reinforcement_lv);
};

}  // namespace vesk::obj::unit::stat::util
