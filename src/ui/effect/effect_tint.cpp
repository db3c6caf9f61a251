/*
 * Plays a tint as one or two tweens, with colour and strength each keeping an origin beside the
 * current value. play sets both pairs before the first tween starts. The last leg ends in finish,
 * which can call reset, and reset decides by the strength whether the filter stays on the object.
 */
#include "ui/effect/effect_tint.h"

#include "platform/display/color_matrix_filter.h"

namespace vesk::ui::effect {

bool effect_tint::play(uint32_t in_color, double in_duration, double in_value, bool in_force, bool in_restore,
                       bool in_reset_after) {
  // use_filter stands last because it changes the object: a call refused for another reason must
  // not put the filter on. It fails when the object is gone.
  if (in_duration <= 0 || in_value == value_ || (is_ani_ing_ && !in_force) || !use_filter()) return false;
  color_origin_ = color_;
  color_ = in_color;
  value_origin_ = value_;
  duration_ = in_restore ? in_duration * 0.5 : in_duration;
  is_ani_ing_ = true;
  is_restore_ani_ = in_restore;
  is_reset_after_ani_ = in_reset_after;
  tween_value(in_value, duration_, static_cast<void (effect_abstract::*)()>(&effect_tint::on_first_phase));
  return true;
}

void effect_tint::on_first_phase() {
  if (!filter_) return;
  if (!is_restore_ani_) {
    value_origin_ = value_;
    color_origin_ = color_;
    finish();
    return;
  }
  color_ = color_origin_;
  set_filter_value(value_);
  if (duration_ <= 0) {
    finish();
    return;
  }
  tween_value(value_origin_, duration_, static_cast<void (effect_abstract::*)()>(&effect_tint::finish));
}

void effect_tint::finish() {
  // Going back to strength 0 also lets the same flash be played again, since play refuses a
  // strength equal to value_.
  if (is_reset_after_ani_) reset(0xFFFFFF, 0);
  is_reset_after_ani_ = false;
  is_ani_ing_ = false;
}

bool effect_tint::reset(uint32_t in_color, double in_value) {
  kill_tween();
  color_ = color_origin_ = in_color;
  set_value(in_value);
  value_origin_ = in_value;
  is_restore_ani_ = false;
  // A tint set after one was cleared puts the filter back on the object.
  if (in_value == 0)
    unuse_filter();
  else
    use_filter();
  return true;
}

bool effect_tint::set_filter_value(double in_value) {
  if (!filter_) return false;
  filter_->reset();
  filter_->tint(color_, static_cast<float>(in_value));
  return true;
}

void effect_tint::dispose() {
  color_ = color_origin_ = 0;
  is_reset_after_ani_ = false;
  effect_abstract::dispose();
}

}  // namespace vesk::ui::effect
