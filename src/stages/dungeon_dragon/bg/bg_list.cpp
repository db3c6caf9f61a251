/*
 * Pulses the brightness of a background strip through a colour filter. ani_normal puts a tween on
 * the main clock, the tween feeds set_bright on its way, and reset_ani stops it and restores the
 * plain look.
 */
#include "stages/dungeon_dragon/bg/bg_list.h"

#include "platform/display/anim/juggler.h"
#include "platform/display/color_matrix_filter.h"

namespace vesk::stages::dungeon_dragon::bg {

std::shared_ptr<bg_list> bg_list::create() {
  auto list = platform::make_node<bg_list>();
  // Run once a shared pointer owns the list, not from the constructor, where shared_from_this
  // cannot work yet.
  list->init();
  return list;
}

bg_list::bg_list() = default;
bg_list::~bg_list() = default;

bool bg_list::set_bright(double in_value) {
  bright_ = in_value;
  // At exactly 0 the filter is removed altogether; any other value gets a new filter in place of
  // the old one.
  if (in_value == 0) {
    set_filter(nullptr);
    return true;
  }
  auto filter = std::make_shared<platform::color_matrix_filter>();
  filter->adjust_brightness(static_cast<float>(in_value));
  set_filter(std::move(filter));
  return true;
}

bool bg_list::ani_normal() {
  // Stops a running pulse first, so two tweens never drive the same brightness.
  reset_ani();
  // The list owns the tween and the tween its callbacks, so a strong pointer in them would close a
  // cycle.
  std::weak_ptr<platform::display_object> weak = weak_from_this();
  auto& clock = platform::juggler::main();
  pulse_ = platform::tween::create(std::static_pointer_cast<bg_list>(shared_from_this()), PULSE_DURATION,
                                   platform::transition::linear);
  pulse_->animate(
      "bright", PULSE_BRIGHT,
      [weak] {
        auto self = std::static_pointer_cast<bg_list>(weak.lock());
        return self ? self->bright_ : 0.0;
      },
      [weak](double in_v) {
        if (auto self = std::static_pointer_cast<bg_list>(weak.lock())) self->set_bright(in_v);
      });
  // Each pass is linear: -0.1 after 1.5 s, -0.2 after 3 s, back at 0 after 6 s.
  pulse_->set_repeat_count(0).set_reverse(true);
  clock.add(pulse_);
  return true;
}

bool bg_list::reset_ani() {
  if (pulse_) {
    // Taken off the clock before the list gives up its pointer to it.
    platform::juggler::main().remove(pulse_.get());
    pulse_.reset();
  }
  return set_bright(0);
}

void bg_list::dispose() {
  // The pulse ends before the base disposes of the strip it colours.
  reset_ani();
  bg_list_abstract::dispose();
}

}  // namespace vesk::stages::dungeon_dragon::bg
