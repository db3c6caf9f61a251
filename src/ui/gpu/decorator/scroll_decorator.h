#pragma once
// Touch scrolling of one recycling list along one axis: the list follows the finger,
// a quick release flings it on with an even slow-down to a stop within one second, and
// strong flings are announced so that rows skip costly drawing until the list settles.
// The axis classes (scrollv_decorator, scrollh_decorator) say how a step moves the list.
#include <memory>
#include <optional>

#include "logic/util/position.h"
#include "logic/util/rect.h"
#include "platform/core/event_dispatcher.h"
#include "ui/gpu/decorator/decorator.h"

namespace vesk::ui::gpu::decorator {

class scroll_decorator : public decorator {
 public:
  static constexpr double MIN_DRAG_DISTANCE = 30;
  static constexpr double MAX_DRAG_TIME = 0.25;
  static constexpr double STRONG_AUTO_MOVE_VEC = 2000;
  static constexpr double MAX_VELOCITY = 5000;
  static constexpr double MOBILE_VELOCITY_FACTOR = 1.7;
  static constexpr double STOP_TIME = 1;
  static constexpr const char* EVENT_STRONG_AUTO_MOVE = "event_strong_auto_move";
  static constexpr const char* EVENT_MOVING = "event_moving";

  // Payload of "event_strong_auto_move".
  struct strong_auto_move_data {
    bool is_start = false;
    bool need_refresh = false;
    bool operator==(const strong_auto_move_data&) const = default;
  };

  ~scroll_decorator() override;

  bool set_rect(const platform::display_object* in_sprite);
  bool add_event();
  bool remove_event();
  bool stop();
  bool clear();
  bool enable_click_list() const { return !is_moving_; }
  bool is_strong_auto_move() const { return is_strong_auto_move_; }

  // A finger step to the position (whole logical pixels); 1 when the step was taken.
  unsigned move(int32_t in_x, int32_t in_y) override;

  bool is_moving() const { return is_moving_; }
  bool is_flinging() const { return frame_listener_.active(); }
  double velocity() const { return velocity_; }
  const std::optional<logic::util::rect>& rect() const { return rect_; }

 protected:
  // Throws std::invalid_argument when the component has no sprite.
  scroll_decorator(std::shared_ptr<visual_component> in_component, const char* in_sprite_error);

  // Moves the component by in_distance along the axis; the component's move result.
  virtual unsigned move_internal(double in_distance) = 0;
  // The finger step along the axis since the previous position (0 without one).
  virtual double calc_move_distance(double in_x, double in_y) const = 0;
  // The distance along the axis from the gesture's start position.
  virtual double calc_drag_dist(double in_x, double in_y) const = 0;

  logic::util::position prev_pos_{-1, -1};
  logic::util::position click_start_pos_{-1, -1};

 private:
  void on_touch(const platform::common_event& in_event);
  void start_click(double in_x, double in_y);
  void release(double in_x, double in_y);
  bool start_auto_move(double in_x, double in_y);
  void on_frame();
  void stop_internal();
  bool end_strong_auto_move(bool in_force);
  void clear_strong_state();
  void send_strong_auto_move(bool in_is_start, bool in_need_refresh);

  bool is_click_ = false;
  double click_start_time_ = 0;
  double velocity_ = 0;
  double accel_ = 0;
  bool is_moving_ = false;
  double total_drag_distance_ = 0;
  std::optional<logic::util::rect> rect_;
  bool is_strong_auto_move_ = false;
  bool is_strong_auto_move_refresh_force_ = false;
  bool did_add_event_ = false;
  double total_auto_move_distance_ = 0;
  double prev_move_elapsed_ = 0;
  platform::listener_handle touch_listener_;
  platform::listener_handle frame_listener_;
};

}  // namespace vesk::ui::gpu::decorator
