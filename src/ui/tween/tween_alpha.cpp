/*
 * Fades a target's alpha once, up or down, or blinks it a given number of times. Each run stops
 * the one before, and a run that ends by itself goes through finish, which reports to the
 * callback. Blinking is a chain: blink_down and blink_up start each other from their completion
 * handlers until the count is reached.
 */
#include "ui/tween/tween_alpha.h"

#include "platform/display/anim/tween.h"
#include "platform/display/display_object.h"
#include "ui/tween/tween_enum.h"

namespace vesk::ui::tween {

tween_alpha::tween_alpha(const std::shared_ptr<platform::display_object>& in_target, double in_duration,
                         double in_delay, double in_alpha_down, double in_alpha_up)
    : tween_abstract(in_target), delay_(in_delay), alpha_down_(in_alpha_down), alpha_up_(in_alpha_up) {
  duration_ = in_duration;
}

bool tween_alpha::start_show(callback in_callback) {
  return fade(alpha_down_, alpha_up_, tween_enum::STATE_PLAYING_SHOW, std::move(in_callback));
}

bool tween_alpha::start_hide(callback in_callback) {
  return fade(alpha_up_, alpha_down_, tween_enum::STATE_PLAYING_HIDE, std::move(in_callback));
}

bool tween_alpha::fade(double in_from, double in_to, unsigned in_state, callback in_callback) {
  if (!tween_) return false;
  stop();
  auto target = target_.lock();
  auto t = reset_tween(duration_);
  if (!t || !target) return false;
  // The alpha jumps to the start value first, so a fade begun halfway through another does not
  // continue from where that one stood.
  target->set_alpha(static_cast<float>(in_from));
  callback_ = std::move(in_callback);
  t->fade_to(in_to).on_complete(alive_.guard([this] { finish(); }));
  state_ = in_state;
  start_tween();
  return true;
}

void tween_alpha::finish() {
  stop();
  // The callback is moved out before it is called, so it may start a new fade with its own
  // callback without having that one wiped here.
  auto fn = std::move(callback_);
  callback_ = nullptr;
  if (fn) fn();
}

// in_repeat counts down-and-up pairs: 3 ends after the third rise, -1 blinks until stopped, and 0
// still plays one pair, since the count is checked after the rise.
bool tween_alpha::start(int in_repeat, callback in_callback) {
  if (!tween_) return false;
  stop();
  complete_count_ = -1;
  blink_down();
  complete_count_ = in_repeat;
  current_count_ = 0;
  callback_ = std::move(in_callback);
  state_ = tween_enum::STATE_PLAYING;
  return true;
}

void tween_alpha::blink_down() {
  auto t = reset_tween(duration_);
  if (!t) return;
  // The delay comes before each fall only, so one pair lasts the delay plus twice the duration.
  t->set_delay(delay_).fade_to(alpha_down_).on_complete(alive_.guard([this] { blink_up(); }));
  start_tween();
}

void tween_alpha::blink_up() {
  auto t = reset_tween(duration_);
  if (!t) return;
  t->fade_to(alpha_up_).on_complete(alive_.guard([this] {
    ++current_count_;
    if (complete_count_ != -1 && current_count_ >= complete_count_) {
      finish();
    } else {
      blink_down();
    }
  }));
  start_tween();
}

}  // namespace vesk::ui::tween
