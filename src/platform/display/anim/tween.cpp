/*
 * Setters record properties and timing, and advance_time() moves a clock that sits below zero
 * during a delay and stops at the total time. At the start older tweens give way, start values are
 * read and on_start_ runs, in that order. After that each pass turns the clock into an eased share
 * with progress(), which apply() writes to the target before on_update_ runs. A callback may kill
 * the tween or dispose its target, so both are checked again before the pass goes on.
 */
#include "platform/display/anim/tween.h"

#include <algorithm>
#include <cmath>

#include "platform/display/anim/juggler.h"
#include "platform/display/quad.h"

namespace vesk::platform {

namespace {

// Channel-wise blend of two 0xRRGGBB colours.
double mix_color(double in_from, double in_to, double in_ratio) {
  auto from = static_cast<uint32_t>(in_from);
  auto to = static_cast<uint32_t>(in_to);
  uint32_t out = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    double a = (from >> shift) & 0xFF;
    double b = (to >> shift) & 0xFF;
    // Each channel is rounded by itself, so none carries into its neighbour. From 0x000000 to
    // 0xFF8000 at 0.5, red is lround(127.5) = 128 and green 64, giving 0x804000.
    auto c = static_cast<uint32_t>(std::clamp(std::lround(a + (b - a) * in_ratio), 0L, 255L));
    out |= c << shift;
  }
  return out;
}

// A ceiling on cycles run in one step, so an endless tween of a tiny time cannot spin.
constexpr int kMaxCyclesPerStep = 1000;

}  // namespace

tween::tween(std::weak_ptr<void> in_target, double in_time, transition in_transition)
    : target_(std::move(in_target)), total_time_(std::max(0.0, in_time)), transition_(in_transition) {
  // Made from a live pointer or from none: a null target never ends the tween early.
  has_target_ = !target_.expired();
}

tween::field tween::display_field(const std::string& in_property) const {
  if (!display_raw_ || display_.expired()) return field::none;
  if (in_property == "x") return field::x;
  if (in_property == "y") return field::y;
  if (in_property == "scale_x") return field::scale_x;
  if (in_property == "scale_y") return field::scale_y;
  if (in_property == "alpha") return field::alpha;
  if (in_property == "rotation") return field::rotation;
  // This dynamic_cast is what permits the static_casts to quad in read() and write().
  if (in_property == "color" && dynamic_cast<quad*>(display_raw_)) return field::color;
  return field::none;
}

// Does not check the target itself: callers test target_gone() first, because display_raw_ may
// dangle once the node is freed.
double tween::read(const property& in_p) const {
  if (in_p.which == field::none) return in_p.get();
  const display_object& n = *display_raw_;
  switch (in_p.which) {
    case field::none:
      break;
    case field::x:
      return n.x();
    case field::y:
      return n.y();
    case field::scale_x:
      return n.scale_x();
    case field::scale_y:
      return n.scale_y();
    case field::alpha:
      return n.alpha();
    case field::rotation:
      return n.rotation();
    case field::color:
      return static_cast<const quad&>(n).color();
  }
  return 0;
}

void tween::write(property& in_p, double in_value) {
  display_object* n = display_raw_;
  auto f = static_cast<float>(in_value);
  switch (in_p.which) {
    case field::none:
      in_p.set(in_value);
      break;
    case field::x:
      n->set_x(f);
      break;
    case field::y:
      n->set_y(f);
      break;
    case field::scale_x:
      n->set_scale_x(f);
      break;
    case field::scale_y:
      n->set_scale_y(f);
      break;
    case field::alpha:
      n->set_alpha(f);
      break;
    case field::rotation:
      n->set_rotation(f);
      break;
    case field::color:
      static_cast<quad*>(n)->set_color(static_cast<uint32_t>(in_value));
      break;
  }
}

tween& tween::add(const std::string& in_property, double in_end, std::optional<double> in_control, getter in_get,
                  setter in_set, field in_field) {
  // read() and write() call these functions unchecked, so a custom property needs both. A rejected
  // request leaves an earlier property of that name in place.
  if (in_field == field::none && (!in_get || !in_set)) return *this;
  // A second request for the same property replaces the first.
  std::erase_if(properties_, [&](const property& p) { return p.name == in_property; });
  property p;
  p.name = in_property;
  p.end = in_end;
  p.control = in_control;
  p.which = in_field;
  p.get = std::move(in_get);
  p.set = std::move(in_set);
  // A property added after the start begins where the target is now.
  if (started_ && !target_gone()) p.start = read(p);
  properties_.push_back(std::move(p));
  return *this;
}

tween& tween::animate(const std::string& in_property, double in_end) {
  // Stored as two properties, so animates() and remove_property() know them as scale_x and
  // scale_y.
  if (in_property == "scale") return animate("scale_x", in_end).animate("scale_y", in_end);
  field f = display_field(in_property);
  if (f == field::none) return *this;
  return add(in_property, in_end, std::nullopt, nullptr, nullptr, f);
}

tween& tween::animate(const std::string& in_property, double in_end, getter in_get, setter in_set) {
  return add(in_property, in_end, std::nullopt, std::move(in_get), std::move(in_set), field::none);
}

tween& tween::animate_through(const std::string& in_property, double in_control, double in_end) {
  field f = display_field(in_property);
  // Colour is refused because apply() blends it by channel and would ignore the control value.
  if (f == field::none || f == field::color) return *this;
  return add(in_property, in_end, in_control, nullptr, nullptr, f);
}

tween& tween::animate_through(const std::string& in_property, double in_control, double in_end, getter in_get,
                              setter in_set) {
  return add(in_property, in_end, in_control, std::move(in_get), std::move(in_set), field::none);
}

tween& tween::move_to(double in_x, double in_y) { return animate("x", in_x).animate("y", in_y); }
tween& tween::curve_to(double in_control_x, double in_control_y, double in_x, double in_y) {
  return animate_through("x", in_control_x, in_x).animate_through("y", in_control_y, in_y);
}
tween& tween::scale_to(double in_scale) { return animate("scale", in_scale); }
tween& tween::fade_to(double in_alpha) { return animate("alpha", in_alpha); }
tween& tween::rotate_to(double in_radians) { return animate("rotation", in_radians); }
tween& tween::color_to(uint32_t in_rgb) { return animate("color", static_cast<double>(in_rgb & 0xFFFFFF)); }

tween& tween::set_delay(double in_seconds) {
  double d = std::max(0.0, in_seconds);
  // Swaps the old delay for the new one and keeps the time already waited: with a delay of 2 and
  // 0.5 s gone the clock is at -1.5, and a new delay of 3 gives -1.5 + 2 - 3 = -2.5.
  if (!started_) current_time_ = current_time_ + delay_ - d;
  delay_ = d;
  return *this;
}
tween& tween::set_repeat_count(int in_count) {
  // Negative counts become 0 and so repeat endlessly.
  repeat_count_ = std::max(0, in_count);
  return *this;
}
tween& tween::set_repeat_delay(double in_seconds) {
  // Read when a cycle ends, so a change during a gap counts from the next one.
  repeat_delay_ = std::max(0.0, in_seconds);
  return *this;
}
tween& tween::set_reverse(bool in_reverse) {
  reverse_ = in_reverse;
  return *this;
}
tween& tween::set_transition(transition in_transition) {
  transition_ = in_transition;
  return *this;
}
tween& tween::on_start(callback in_fn) {
  on_start_ = std::move(in_fn);
  return *this;
}
tween& tween::on_update(callback in_fn) {
  on_update_ = std::move(in_fn);
  return *this;
}
tween& tween::on_complete(callback in_fn) {
  on_complete_ = std::move(in_fn);
  return *this;
}
tween& tween::on_repeat(callback in_fn) {
  on_repeat_ = std::move(in_fn);
  return *this;
}

bool tween::target_gone() const {
  if (!has_target_) return false;
  if (target_.expired()) return true;
  // Alive (just checked, one thread): the plain pointer is safe to read.
  return display_raw_ && display_raw_->is_disposed();
}

bool tween::is_complete() const { return finished_ || killed_ || target_gone(); }

double tween::progress() const {
  if (current_time_ < 0 || !started_) return 0;
  // A tween without length counts as fully run, which also avoids dividing by zero.
  double ratio = total_time_ > 0 ? current_time_ / total_time_ : 1.0;
  // Cycles count from 0, so the odd ones run back. The ratio is mirrored before easing, so the way
  // back retraces the same curve: a quarter into such a cycle gives ease(0.75).
  bool reversed = reverse_ && current_cycle_ % 2 == 1;
  return reversed ? ease(transition_, 1.0 - ratio) : ease(transition_, ratio);
}

bool tween::animates(const std::string& in_property) const {
  return std::any_of(properties_.begin(), properties_.end(), [&](const property& p) { return p.name == in_property; });
}

bool tween::remove_property(const std::string& in_property) {
  return std::erase_if(properties_, [&](const property& p) { return p.name == in_property; }) > 0;
}

void tween::apply(double in_eased) {
  for (auto& p : properties_) {
    double v;
    if (p.which == field::color)
      v = mix_color(p.start, p.end, in_eased);
    else if (p.control)
      v = bezier(p.start, *p.control, p.end, in_eased);
    else
      v = p.start + (p.end - p.start) * in_eased;
    write(p, v);
  }
}

void tween::advance_time(double in_seconds) {
  if (finished_ || killed_ || in_seconds < 0) return;
  // A zero step still reaches a tween that has not started, which can then begin if no delay is
  // left.
  if (in_seconds == 0 && started_) return;
  // Keeps this object alive through callbacks that may drop the last outside reference.
  std::shared_ptr<tween> self;
  if (on_start_ || on_update_ || on_complete_ || on_repeat_) self = weak_from_this().lock();
  double dt = in_seconds;
  for (int cycles = 0; cycles < kMaxCyclesPerStep; ++cycles) {
    if (target_gone()) {
      finished_ = true;
      return;
    }
    double previous = current_time_;
    current_time_ = std::min(total_time_, current_time_ + dt);
    // Time beyond the end of the cycle: at 0.9 of 1.0 with dt 0.25, the clock stops at 1.0 and
    // 0.15 is carried.
    double carry = previous + dt - current_time_;
    if (current_time_ < 0) return;  // the delay is not over yet

    if (!started_) {
      // Set before on_start_ runs, so a property added in that callback reads its own start value
      // in add(). It stays set over all cycles, so repeats begin from the same start values.
      started_ = true;
      if (juggler_) juggler_->take_over(this);
      for (auto& p : properties_) p.start = read(p);
      if (on_start_) on_start_();
      if (killed_ || target_gone()) return;
    }

    apply(progress());
    if (on_update_) on_update_();
    if (killed_ || target_gone()) return;

    // The exact comparison works because std::min() stored total_time_ itself at the end of a
    // cycle.
    if (current_time_ < total_time_) return;
    if (repeat_count_ == 0 || repeat_count_ > 1) {
      // A count of 3 drops to 2, then 1, and the third cycle ends the tween; 0 is never lowered.
      if (repeat_count_ > 1) --repeat_count_;
      ++current_cycle_;
      // The gap runs as negative time, like the first delay, but on_repeat_ is called before it.
      // Carried time shortens it: a gap of 0.5 with 0.2 carried stands at -0.3 after this step.
      current_time_ = -repeat_delay_;
      if (on_repeat_) on_repeat_();
      if (killed_ || target_gone()) return;
      // A zero-length cycle takes one step each; otherwise spend what is left.
      if (total_time_ <= 0 || carry <= 0) return;
      dt = carry;
      continue;
    }
    // Set before the callback, so is_complete() is already true inside it.
    finished_ = true;
    // Moved to a local so that on_complete_ can be replaced during the call without destroying the
    // running function; its captures are released on return.
    auto done = std::move(on_complete_);
    on_complete_ = nullptr;
    if (done) done();
    return;
  }
}

}  // namespace vesk::platform
