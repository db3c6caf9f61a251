/*
 * Runs a brightness change in one tween or two: play sets the state, on_first_phase either ends
 * there or tweens back to value_origin_, and finish frees the effect for the next unforced play.
 */
#include "ui/effect/effect_bright.h"

#include "platform/display/color_matrix_filter.h"

namespace vesk::ui::effect {

bool effect_bright::play(double in_duration, double in_value, bool in_force, bool in_restore) {
  if (in_duration <= 0 || in_value == value_ || (is_ani_ing_ && !in_force)) return false;
  kill_tween();
  value_origin_ = value_;
  // The time covers both legs: 0.4 s with restore gives 0.2 s out and 0.2 s back.
  duration_ = in_restore ? in_duration * 0.5 : in_duration;
  is_ani_ing_ = true;
  is_restore_ani_ = in_restore;
  tween_value(in_value, duration_, static_cast<void (effect_abstract::*)()>(&effect_bright::on_first_phase));
  return true;
}

void effect_bright::on_first_phase() {
  if (!filter_) return;
  if (!is_restore_ani_) {
    value_origin_ = value_;
    finish();
    return;
  }
  if (duration_ <= 0) {
    set_value(value_origin_);
    finish();
    return;
  }
  tween_value(value_origin_, duration_, static_cast<void (effect_abstract::*)()>(&effect_bright::finish));
}

bool effect_bright::reset(double in_value) {
  kill_tween();
  set_value(in_value);
  value_origin_ = in_value;
  is_restore_ani_ = false;
  return true;
}

bool effect_bright::set_filter_value(double in_value) {
  if (!filter_) return false;
  // Each step sets the whole brightness, not a difference, so the matrix starts anew.
  filter_->reset();
  filter_->adjust_brightness(static_cast<float>(in_value));
  return true;
}

}  // namespace vesk::ui::effect
