#pragma once
// The splash reach: a unit takes a splash hit when its centre lies within squared
// distance 25000 (about 158.1 px) of the splash point and their position types fit.
// Squared distances only, no square root.
// attack hurts every unit of a side in reach of a point.
#include <cstdint>

namespace vesk::obj::unit {
class unit;
}

namespace vesk::obj::unit::stat::util {

class util_splash {
 public:
  static constexpr double SPLASH_DIST_SQ = 25000;

  static util_splash& getInstance();

  // Every unit of the side (1, 2, or both for any other value) in reach takes a hit at
  // the splash ratio; true when any was in reach.
  bool attack(double in_x, double in_y, int32_t in_team, int32_t in_pos_type, const unit* in_except_unit,
              double in_attack, double in_attack_origin, double in_splash_ratio) const;

  // Ground and sky (2) on either side fits anything; else the types must be equal.
  static bool is_enable_pos_type(int32_t in_point_pos_type, int32_t in_unit_pos_type) {
    return in_point_pos_type == 2 || in_unit_pos_type == 2 || in_point_pos_type == in_unit_pos_type;
  }
  static bool is_in_reach(double in_point_x, double in_point_y, int32_t in_point_pos_type, double in_center_x,
                          double in_center_y, int32_t in_pos_type) {
    const double dx = in_center_x - in_point_x, dy = in_center_y - in_point_y;
    return is_enable_pos_type(in_point_pos_type, in_pos_type) && dx * dx + dy * dy <= SPLASH_DIST_SQ;
  }

 private:
  util_splash() = default;
};

}  // namespace vesk::obj::unit::stat::util
