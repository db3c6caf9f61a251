/*
 * Runs the life of a drop: setup() builds it, move_to() or alpha_ani() brings it in, and
 * touch_reward() starts the one pickup flight, which ends in finish_flight(). Movement runs as
 * tweens on the real-time juggler, and each new one first removes the drop's earlier tweens.
 * is_hiding_ marks a pickup that has begun and stays set until reset(), while is_tweening_ covers
 * only the moves. Tween, timer and touch callbacks hold weak pointers, so a pending one neither
 * keeps the drop alive nor touches a destroyed one.
 */
#include "obj/reward/ui/item/reward_abstract.h"

#include <algorithm>
#include <cmath>

#include "logic/battle/battle_manager.h"
#include "logic/util/timeout_obj.h"
#include "logic/util/util.h"
#include "platform/core/event_dispatcher.h"
#include "platform/display/anim/juggler.h"
#include "platform/display/anim/transition.h"
#include "platform/display/anim/tween.h"
#include "platform/display/display_events.h"
#include "platform/display/touch.h"

namespace vesk::obj::reward::ui::item {

namespace {
using platform::juggler;
using platform::transition;
using platform::tween;
using rnd = ::vesk::logic::util::util;
}  // namespace

reward_abstract::reward_abstract(int32_t in_type, int32_t in_index, double in_value)
    : type_(in_type),
      index_(in_index),
      value_(in_value),
      timer_(std::make_unique<::vesk::logic::util::timeout_obj>()) {}

// Defined here because the header only forward-declares timeout_obj, and unique_ptr needs the
// complete type to delete it.
reward_abstract::~reward_abstract() = default;

// Kept out of the constructor: there the virtual init() would not reach the derived class, and
// weak_from_this() would still be empty.
void reward_abstract::setup() {
  init();
  add_event();
}

double reward_abstract::speed_divide(double in_seconds) {
  return ::vesk::logic::battle::battle_manager::getInstance().game_speed_divide(in_seconds);
}

void reward_abstract::add_event() {
  // setup() and show() both come here. Without the guard a second listener would be added and the
  // id of the first, needed to remove it, overwritten.
  if (is_listening_) return;
  is_listening_ = true;
  std::weak_ptr<display_object> weak = weak_from_this();
  touch_listener_ = add_event_listener(platform::display_events::TOUCH, [weak](const platform::common_event& in_e) {
    if (auto self = std::static_pointer_cast<reward_abstract>(weak.lock())) self->on_touch(in_e);
  });
}

void reward_abstract::remove_event() {
  if (!is_listening_) return;
  is_listening_ = false;
  remove_event_listener(touch_listener_);
  touch_listener_ = 0;
}

void reward_abstract::on_touch(const platform::common_event& in_event) {
  if (!visible()) return;
  if (platform::get_touch(in_event, this, platform::touch_phase::began)) touch_reward(0);
}

bool reward_abstract::touch_reward(double in_delay) {
  // Taps, the self-collect timer and outside callers may all try; the first wins. This relies on
  // hide_effect() setting is_hiding_, so an override must do so too, as hide_effect_move() does.
  if (is_hiding_) return false;
  set_touchable(false);
  hide_effect(in_delay);
  show_notice();
  return true;
}

void reward_abstract::kill_tween() { juggler::real_time().remove_tweens(weak_from_this()); }

// The flag is cleared before the hook and the event, so both see a drop at rest; is_hiding_ stays
// true and still blocks another pickup.
void reward_abstract::finish_flight() {
  is_tweening_ = false;
  on_complete_hide_effect();
  dispatch_event_with(EVENT_COMPLETE);
}

void reward_abstract::hide_effect(double in_delay) {
  is_hiding_ = true;
  kill_tween();
  is_tweening_ = true;
  std::weak_ptr<display_object> weak = weak_from_this();
  auto t = tween::create(shared_from_this(), speed_divide(1), transition::linear);
  t->move_to(x(), y() - 50).fade_to(0).set_delay(in_delay).on_complete([weak] {
    if (auto self = std::static_pointer_cast<reward_abstract>(weak.lock())) self->finish_flight();
  });
  juggler::real_time().add(t);
}

void reward_abstract::hide_effect_move(double in_delay, double in_x, double in_y) {
  is_hiding_ = true;
  kill_tween();
  is_tweening_ = true;
  std::weak_ptr<display_object> weak = weak_from_this();
  auto t = tween::create(shared_from_this(), speed_divide(0.5), transition::linear);
  t->move_to(in_x, in_y).fade_to(0.5).set_delay(in_delay).on_complete([weak] {
    if (auto self = std::static_pointer_cast<reward_abstract>(weak.lock())) self->finish_flight();
  });
  juggler::real_time().add(t);
}

bool reward_abstract::alpha_ani() {
  kill_tween();
  set_alpha(0);
  // A fade-in stays in place, so the drop keeps following the field meanwhile.
  is_tweening_ = false;
  std::weak_ptr<display_object> weak = weak_from_this();
  auto t = tween::create(shared_from_this(), speed_divide(rnd::rand_number(1, 0.5)), transition::sine_out);
  t->fade_to(1).on_complete([weak] {
    if (auto self = std::static_pointer_cast<reward_abstract>(weak.lock())) self->on_complete_move();
  });
  juggler::real_time().add(t);
  return true;
}

// The x destination is ignored: a straight fall keeps its x, and an arc picks a random one.
bool reward_abstract::move_to(double /*in_dest_x*/, double in_dest_y, bool in_is_linear_move, double in_delay) {
  std::weak_ptr<display_object> weak = weak_from_this();
  auto landed = [weak] {
    if (auto self = std::static_pointer_cast<reward_abstract>(weak.lock())) {
      self->is_tweening_ = false;
      self->on_complete_move();
    }
  };
  kill_tween();
  is_tweening_ = true;
  if (in_is_linear_move) {
    // The shower's delay is already scaled by its maker.
    auto t = tween::create(shared_from_this(), speed_divide(0.3), transition::linear);
    t->animate("y", in_dest_y).set_delay(in_delay).on_complete(landed);
    juggler::real_time().add(t);
    return true;
  }
  // Invisible until the arc starts, so a delayed drop does not show at its source while it waits.
  set_alpha(0);
  auto arc = [weak, in_dest_y, landed] {
    auto self = std::static_pointer_cast<reward_abstract>(weak.lock());
    if (!self) return;
    self->set_alpha(1);
    const double dx = rnd::rand_number(40, -40);
    const double dy = rnd::rand_number(-40, -80);
    // The landing lies 1.3 to 2.5 times as far sideways as the peak, on the same side: dx = 20
    // lands 26 to 50 away.
    const double dx2 = dx * rnd::rand_number(2.5, 1.3);
    self->kill_tween();
    // A quadratic curve through the peak (x + dx, y + dy) at its middle.
    const double sx = self->x(), sy = self->y();
    const double ex = sx + dx2, ey = in_dest_y;
    // A quadratic curve's middle is start/4 + control/2 + end/4, solved here for the control
    // point. With sy = 200, dy = -60 and ey = 220, cy = 280 - 210 = 70, and the middle is 50 + 35
    // + 55 = 140, which is sy + dy.
    const double cx = 2 * (sx + dx) - (sx + ex) / 2, cy = 2 * (sy + dy) - (sy + ey) / 2;
    auto t = tween::create(self, speed_divide(rnd::rand_number(0.7, 0.3)), transition::sine_out);
    t->curve_to(cx, cy, ex, ey).on_complete(landed);
    juggler::real_time().add(t);
  };
  if (in_delay <= 0)
    arc();
  else
    timer_->set_timeout(arc, std::max(1.0, speed_divide(in_delay) * 1000));
  return true;
}

// Shares timer_ with the delayed arc. If a tap comes first, the later touch_reward(0) just returns
// false.
void reward_abstract::collect_later() {
  std::weak_ptr<display_object> weak = weak_from_this();
  timer_->set_timeout(
      [weak] {
        if (auto self = std::static_pointer_cast<reward_abstract>(weak.lock())) self->touch_reward(0);
      },
      speed_divide(1) * 1000);
}

bool reward_abstract::reset() {
  is_hiding_ = false;
  set_touchable(true);
  kill_tween();
  is_tweening_ = false;
  // Stops a delayed arc or self-collect from an earlier use from acting on the reset drop.
  timer_->clear_timeout();
  return true;
}

bool reward_abstract::set_info(int32_t in_index, double in_value) {
  index_ = in_index;
  value_ = in_value;
  return true;
}

bool reward_abstract::show() {
  add_event();
  set_visible(true);
  return true;
}

bool reward_abstract::hide() {
  remove_event();
  set_visible(false);
  return true;
}

void reward_abstract::dispose() {
  if (is_disposed()) return;
  remove_event();
  kill_tween();
  if (timer_) timer_->clear_timeout();
  display_object_container::dispose();
}

}  // namespace vesk::obj::reward::ui::item
