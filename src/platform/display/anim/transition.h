#pragma once
// Easing curves of the tweening facility: each maps the share of a tween's time that
// has passed (0..1) to the share of the way its properties have moved.
namespace vesk::platform {

enum class transition {
  linear,
  ease_in,      // quadratic, starts slowly
  ease_out,     // quadratic, ends slowly (the default of a tween)
  ease_in_out,  // quadratic both ways
  sine_out,     // quarter sine, ends slowly
};

// The eased share for in_ratio; ratios outside 0..1 are clamped.
double ease(transition in_transition, double in_ratio);

// A point of the quadratic Bezier curve from in_start through the pull of in_control
// to in_end at in_ratio (motion paths).
double bezier(double in_start, double in_control, double in_end, double in_ratio);

}  // namespace vesk::platform
