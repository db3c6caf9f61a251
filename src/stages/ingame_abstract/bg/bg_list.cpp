/*
 * Animates the strip's brightness with one tween at a time, held in pulse_ and run by the shared
 * real-time juggler. Each tween writes through set_bright, which keeps the value in bright_ and
 * shows it as a colour filter, so the next animation can start from where the last one stopped.
 */
#include "stages/ingame_abstract/bg/bg_list.h"

#include "platform/display/anim/juggler.h"
#include "platform/display/color_matrix_filter.h"

namespace vesk::stages::ingame_abstract::bg {

std::shared_ptr<bg_list> bg_list::create() {
  auto list = platform::make_node<bg_list>();
  list->init();
  return list;
}

bg_list::bg_list() = default;
bg_list::~bg_list() = default;

bool bg_list::set_bright(double in_value) {
  bright_ = in_value;
  // Zero removes the filter altogether; other values get a new one, so brightness replaces the old
  // value and does not add up.
  if (in_value == 0) {
    set_filter(nullptr);
    return true;
  }
  auto filter = std::make_shared<platform::color_matrix_filter>();
  filter->adjust_brightness(static_cast<float>(in_value));
  set_filter(std::move(filter));
  return true;
}

std::shared_ptr<platform::tween> bg_list::bright_tween(double in_to, double in_duration) {
  // The list owns the tween through pulse_, so strong captures in its callbacks would form a
  // cycle.
  std::weak_ptr<platform::display_object> weak = weak_from_this();
  auto made = platform::tween::create(std::static_pointer_cast<bg_list>(shared_from_this()), in_duration,
                                      platform::transition::linear);
  made->animate(
      "bright", in_to,
      [weak] {
        auto self = std::static_pointer_cast<bg_list>(weak.lock());
        return self ? self->bright_ : 0.0;
      },
      [weak](double in_v) {
        if (auto self = std::static_pointer_cast<bg_list>(weak.lock())) self->set_bright(in_v);
      });
  return made;
}

bool bg_list::ani_normal() {
  // Starts from 0, whereas ani_battle and ani_enter_stage only take the old tween out and go on
  // from the current brightness.
  reset_ani();
  pulse_ = bright_tween(PULSE_BRIGHT, PULSE_DURATION);
  // Repeat count 0 runs without end, and reverse leads back to the starting value.
  pulse_->set_repeat_count(0).set_reverse(true);
  platform::juggler::real_time().add(pulse_);
  return true;
}

bool bg_list::ani_battle() {
  if (pulse_) platform::juggler::real_time().remove(pulse_.get());
  pulse_ = bright_tween(BATTLE_BRIGHT, PULSE_DURATION);
  pulse_->set_repeat_count(0).set_reverse(true);
  platform::juggler::real_time().add(pulse_);
  return true;
}

bool bg_list::ani_enter_stage() {
  if (pulse_) platform::juggler::real_time().remove(pulse_.get());
  pulse_ = bright_tween(ENTER_STAGE_BRIGHT, ENTER_STAGE_DURATION);
  platform::juggler::real_time().add(pulse_);
  return true;
}

bool bg_list::reset_ani() {
  if (pulse_) {
    platform::juggler::real_time().remove(pulse_.get());
    pulse_.reset();
  }
  return set_bright(0);
}

void bg_list::dispose() {
  // The juggler outlives the list, so the tween has to be taken out first.
  reset_ani();
  bg_list_abstract::dispose();
}

}  // namespace vesk::stages::ingame_abstract::bg
