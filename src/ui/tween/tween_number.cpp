/*
 * Counts a number towards a target by driving a linear platform tween on the main juggler. Each
 * set_value replaces the running tween with a new one starting from the value reached so far, and
 * tween updates pass through on_change to the callback.
 */
#include "ui/tween/tween_number.h"

#include "platform/display/anim/juggler.h"
#include "platform/display/anim/tween.h"

namespace vesk::ui::tween {

namespace {
constexpr double MIN_REMAINING_TIME = 0.1;
}

tween_number::tween_number(double in_duration) : duration_(in_duration) {}

tween_number::~tween_number() { stop(); }

bool tween_number::set_callback(callback in_fn) {
  callback_ = std::move(in_fn);
  return true;
}

// Stops first, since a running tween would write its own value over in_value.
bool tween_number::reset(double in_value) {
  stop();
  tween_score_ = prev_tween_score_ = target_score_ = in_value;
  return true;
}

bool tween_number::is_counting() const { return tween_ && !tween_->is_complete() && !tween_->is_killed(); }

bool tween_number::set_value(double in_target, double in_duration) {
  if (in_target == tween_score_ || in_target == target_score_) return false;
  target_score_ = in_target;
  double duration = in_duration;
  if (duration == -1) {
    duration = duration_;
    // A target changed in the middle of a count ends when that count would have ended.
    if (tween_ && tween_->current_time() > 0) {
      // A 0.5 s count retargeted at 0.2 s gives the new one 0.3 s; at 0.45 s only 0.05 s is left,
      // so the full default applies.
      const double left = tween_->total_time() - tween_->current_time();
      duration = left < MIN_REMAINING_TIME ? duration_ : left;
    }
  }
  if (tween_) {
    platform::juggler::main().remove(tween_.get());
    tween_->kill();
  }
  tween_ = platform::tween::create(nullptr, duration, platform::transition::linear);
  // The destructor kills the tween, so it never calls back into a gone number.
  tween_number* self = this;
  tween_->animate(
      "tween_score", in_target, [self] { return self->tween_score_; },
      [self](double in_v) { self->tween_score_ = in_v; });
  tween_->on_update([self] { self->on_change(); });
  platform::juggler::main().add(tween_);
  return true;
}

bool tween_number::stop() {
  if (!tween_) return false;
  platform::juggler::main().remove(tween_.get());
  tween_->kill();
  tween_.reset();
  return true;
}

void tween_number::on_change() {
  // Updates that leave the value unchanged are not reported.
  if (tween_score_ == prev_tween_score_) return;
  prev_tween_score_ = tween_score_;
  if (callback_) callback_(tween_score_);
}

}  // namespace vesk::ui::tween
