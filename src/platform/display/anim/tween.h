#pragma once
// Moves numeric properties of one target from their values at the tween's start to end
// values over a time, on an animation clock (juggler). The target is held weakly: once
// it is gone (or a display node is disposed) the tween ends silently, without callbacks.
// Display nodes get the shortcuts x, y, scale_x, scale_y, alpha, rotation and colour;
// any other number goes through a getter and a setter.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/display/anim/transition.h"
#include "platform/display/animatable.h"
#include "platform/display/display_object.h"

namespace vesk::platform {

class juggler;

class tween : public animatable, public std::enable_shared_from_this<tween> {
 public:
  using callback = std::function<void()>;
  using getter = std::function<double()>;
  using setter = std::function<void(double)>;

  // A tween of a display node (enables the named display properties).
  template <class T>
  requires std::is_convertible_v<T*, display_object*>
  static std::shared_ptr<tween> create(const std::shared_ptr<T>& in_target, double in_time,
                                       transition in_transition = transition::ease_out) {
    auto t = std::shared_ptr<tween>(new tween(in_target, in_time, in_transition));
    t->display_ = std::static_pointer_cast<display_object>(in_target);
    t->display_raw_ = in_target.get();
    return t;
  }
  // A tween of any other object (only getter/setter properties); in_target may be null,
  // and then the tween never ends early.
  template <class T>
  requires(!std::is_convertible_v<T*, display_object*>) static std::shared_ptr<tween> create(
      const std::shared_ptr<T>& in_target, double in_time, transition in_transition = transition::ease_out) {
    return std::shared_ptr<tween>(new tween(in_target, in_time, in_transition));
  }
  static std::shared_ptr<tween> create(std::nullptr_t, double in_time,
                                       transition in_transition = transition::ease_out) {
    return std::shared_ptr<tween>(new tween(std::weak_ptr<void>{}, in_time, in_transition));
  }

  // A property of a display node by name: "x", "y", "scale_x", "scale_y", "scale" (both),
  // "alpha", "rotation", "color" (0xRRGGBB, by channel; quads and images). Unknown names
  // and non-display targets are ignored.
  tween& animate(const std::string& in_property, double in_end);
  // Any number: read once when the tween starts, written on every step.
  tween& animate(const std::string& in_property, double in_end, getter in_get, setter in_set);
  // The same, along a quadratic Bezier curve pulled toward in_control (motion paths).
  tween& animate_through(const std::string& in_property, double in_control, double in_end);
  tween& animate_through(const std::string& in_property, double in_control, double in_end, getter in_get,
                         setter in_set);

  tween& move_to(double in_x, double in_y);
  // Moves x and y along a curve through the pull of the control point.
  tween& curve_to(double in_control_x, double in_control_y, double in_x, double in_y);
  tween& scale_to(double in_scale);
  tween& fade_to(double in_alpha);
  tween& rotate_to(double in_radians);
  tween& color_to(uint32_t in_rgb);

  // Seconds before the first cycle starts.
  tween& set_delay(double in_seconds);
  // 1 plays once (default), n plays n cycles, 0 repeats endlessly.
  tween& set_repeat_count(int in_count);
  // Seconds between two cycles.
  tween& set_repeat_delay(double in_seconds);
  // Every second cycle runs backwards (yoyo).
  tween& set_reverse(bool in_reverse);
  tween& set_transition(transition in_transition);
  tween& on_start(callback in_fn);
  tween& on_update(callback in_fn);
  // After the last cycle; not called when the tween is removed or its target is gone.
  tween& on_complete(callback in_fn);
  tween& on_repeat(callback in_fn);

  void advance_time(double in_seconds) override;

  // Time in the current cycle; negative while a delay runs.
  double current_time() const { return current_time_; }
  double total_time() const { return total_time_; }
  double delay() const { return delay_; }
  int repeat_count() const { return repeat_count_; }
  bool reverse() const { return reverse_; }
  transition get_transition() const { return transition_; }
  // The eased share of the way reached in the current cycle.
  double progress() const;
  bool is_started() const { return started_; }
  bool is_complete() const;
  // Whether the tween moves that property (and was not replaced on it).
  bool animates(const std::string& in_property) const;
  // The target, null when none was given or it is gone.
  std::shared_ptr<void> target() const { return target_.lock(); }
  const std::weak_ptr<void>& target_handle() const { return target_; }
  bool has_target() const { return has_target_; }
  bool target_gone() const;
  // Drops one property (another tween took it over). True when it was there.
  bool remove_property(const std::string& in_property);
  bool has_properties() const { return !properties_.empty(); }
  // Ends the tween silently (no callback); its juggler drops it on the next step.
  void kill() { killed_ = true; }
  bool is_killed() const { return killed_; }

 private:
  friend class juggler;

  tween(std::weak_ptr<void> in_target, double in_time, transition in_transition);

  // Display properties are written straight to the node (no function call per step).
  enum class field : uint8_t { none, x, y, scale_x, scale_y, alpha, rotation, color };
  struct property {
    std::string name;
    double start = 0;
    double end = 0;
    std::optional<double> control;
    field which = field::none;
    getter get;
    setter set;
  };

  field display_field(const std::string& in_property) const;
  double read(const property& in_p) const;
  void write(property& in_p, double in_value);
  tween& add(const std::string& in_property, double in_end, std::optional<double> in_control, getter in_get,
             setter in_set, field in_field);
  void apply(double in_eased);

  std::weak_ptr<void> target_;
  std::weak_ptr<display_object> display_;
  // The node of display_, used only after display_ was seen alive in the same step.
  display_object* display_raw_ = nullptr;
  bool has_target_ = false;
  std::vector<property> properties_;
  double total_time_ = 0;
  double current_time_ = 0;
  double delay_ = 0;
  double repeat_delay_ = 0;
  int repeat_count_ = 1;
  int current_cycle_ = 0;
  bool reverse_ = false;
  bool started_ = false;
  bool finished_ = false;
  bool killed_ = false;
  transition transition_;
  callback on_start_, on_update_, on_complete_, on_repeat_;
  // Set while the tween runs on a juggler, so that its start can take over properties
  // from older tweens of the same target.
  juggler* juggler_ = nullptr;
};

}  // namespace vesk::platform
