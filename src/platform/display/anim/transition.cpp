/*
 * Plain arithmetic without state: tween::progress() bends its time ratio through ease(), and
 * tween::apply() hands the result to bezier() for properties that have a control value.
 */
#include "platform/display/anim/transition.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vesk::platform {

double ease(transition in_transition, double in_ratio) {
  double t = std::clamp(in_ratio, 0.0, 1.0);
  switch (in_transition) {
    case transition::linear:
      return t;
    case transition::ease_in:
      return t * t;
    case transition::ease_out:
      return t * (2.0 - t);
    case transition::ease_in_out:
      // Both halves give 0.5 at t = 0.5, so the curve has no jump.
      return t < 0.5 ? 2.0 * t * t : 1.0 - 2.0 * (1.0 - t) * (1.0 - t);
    case transition::sine_out:
      return std::sin(t * std::numbers::pi / 2.0);
  }
  return t;
}

double bezier(double in_start, double in_control, double in_end, double in_ratio) {
  double u = 1.0 - in_ratio;
  return u * u * in_start + 2.0 * u * in_ratio * in_control + in_ratio * in_ratio * in_end;
}

}  // namespace vesk::platform
