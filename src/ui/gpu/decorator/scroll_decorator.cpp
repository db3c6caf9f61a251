/*
 * Turns touches on the component's sprite into scrolling and lets the content run on after a quick
 * release. A touch goes through start_click, move and release; release either hands over to
 * start_auto_move, whose frame listener calls on_frame until the speed is used up or move_internal
 * reports an end, or stops at once. A fast run is announced by a start event and closed by one
 * that says whether a refresh is needed. Calling stop ends a run without that closing event.
 */
#include "ui/gpu/decorator/scroll_decorator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "conf.h"
#include "logic/enums.h"
#include "logic/game/game_manager.h"
#include "platform/core/clock.h"
#include "platform/display/display_events.h"
#include "platform/display/display_object_container.h"
#include "platform/display/touch.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::gpu::decorator {

namespace {
bool same_sign(double in_a, double in_b) { return (in_a > 0 && in_b > 0) || (in_a < 0 && in_b < 0); }
}  // namespace

scroll_decorator::scroll_decorator(std::shared_ptr<visual_component> in_component, const char* in_sprite_error)
    : decorator(std::move(in_component)) {
  if (!component_->sprite()) throw std::invalid_argument(in_sprite_error);
  // set_rect refuses while rect_ is empty, the state that clear leaves behind.
  rect_.emplace();
  set_rect(component_->sprite());
  add_event();
}

scroll_decorator::~scroll_decorator() = default;

// A sprite at (10, 20), 100 wide and 50 high, covers x 10 to 110 and y 20 to 70. The bounds are a
// snapshot and do not follow a sprite that moves later.
bool scroll_decorator::set_rect(const platform::display_object* in_sprite) {
  if (!rect_ || !in_sprite) return false;
  logic::util::position pos;
  util::gpu::util::get_root_pos(in_sprite, &pos);
  *rect_ = logic::util::rect(pos.x, pos.x + in_sprite->width(), pos.y, pos.y + in_sprite->height());
  return true;
}

bool scroll_decorator::add_event() {
  if (did_add_event_ || !component_ || !component_->sprite()) return false;
  did_add_event_ = true;
  touch_listener_ = platform::listen(*component_->sprite(), platform::display_events::TOUCH,
                                     [this](const platform::common_event& in_event) { on_touch(in_event); });
  return true;
}

bool scroll_decorator::remove_event() {
  did_add_event_ = false;
  touch_listener_.reset();
  stop();
  return true;
}

bool scroll_decorator::stop() {
  stop_internal();
  clear_strong_state();
  return true;
}

bool scroll_decorator::clear() {
  remove_event();
  prev_pos_ = {-1, -1};
  rect_.reset();
  component_.reset();
  return true;
}

void scroll_decorator::on_touch(const platform::common_event& in_event) {
  const platform::touch* t = in_event.get<platform::touch>();
  if (!t) return;
  const double x = t->global_x / logic::enums::RESOLUTION_RATIO;
  const double y = t->global_y / logic::enums::RESOLUTION_RATIO;
  switch (t->phase) {
    case platform::touch_phase::began:
      // Only the start must lie inside; a drag goes on beyond the bounds, since move and release
      // look at is_click_ instead.
      if (rect_ && x >= rect_->left && x <= rect_->right && y >= rect_->top && y <= rect_->bottom) start_click(x, y);
      break;
    case platform::touch_phase::moved:
      move(static_cast<int32_t>(x), static_cast<int32_t>(y));
      break;
    case platform::touch_phase::ended:
      release(x, y);
      break;
    default:
      break;
  }
}

void scroll_decorator::start_click(double in_x, double in_y) {
  is_click_ = true;
  click_start_time_ = platform::current_clock().now_ms();
  total_drag_distance_ = 0;
  // A finger catching a fling stops it; is_moving_ stays so the touch selects no row.
  frame_listener_.reset();
  accel_ = 0;
  velocity_ = 0;
  click_start_pos_ = {in_x, in_y};
  prev_pos_ = {in_x, in_y};
}

unsigned scroll_decorator::move(int32_t in_x, int32_t in_y) {
  if (!is_click_ || !component_) return 0;
  const double x = in_x, y = in_y;
  const double d = calc_move_distance(x, y);
  // A turn of direction starts the gesture again, so a fling follows the last leg only.
  if (prev_move_elapsed_ != 0 && d != 0 && !same_sign(d, prev_move_elapsed_)) start_click(x, y);
  prev_move_elapsed_ = d;
  if (!is_moving_) {
    // Small steps add up: with a limit of 10, say, steps of 4, 4 and 4 make it a drag at the
    // third. A turn sets the sum back to 0.
    total_drag_distance_ += std::fabs(d);
    if (total_drag_distance_ >= MIN_DRAG_DISTANCE) is_moving_ = true;
  }
  // Runs below the limit too, so the content follows the finger from the first step; is_moving_
  // only marks the touch as a drag.
  move_internal(d);
  prev_pos_ = {x, y};
  dispatch_event_with(EVENT_MOVING);
  return 1;
}

void scroll_decorator::release(double in_x, double in_y) {
  if (!is_click_) return;
  // Cleared before stop_internal, which leaves is_moving_ set for as long as a finger is down.
  is_click_ = false;
  if (!start_auto_move(in_x, in_y)) {
    stop_internal();
    end_strong_auto_move(is_strong_auto_move_refresh_force_);
  }
  prev_pos_ = {-1, -1};
  click_start_pos_ = {-1, -1};
  click_start_time_ = 0;
  prev_move_elapsed_ = 0;
}

bool scroll_decorator::start_auto_move(double in_x, double in_y) {
  if (!is_moving_ || !component_) return false;
  // Seconds since the touch began or last turned; a drag longer than the limit ends without a
  // fling.
  const double t = (platform::current_clock().now_ms() - click_start_time_) / 1000.0;
  if (t > MAX_DRAG_TIME) return false;
  const double drag = calc_drag_dist(in_x, in_y);
  if (drag == 0) return false;
  const double factor = conf::is_mobile() ? MOBILE_VELOCITY_FACTOR : 1.0;
  // A drag of 50 in 0.2 s gives 250 per second at factor 1. With no time elapsed there is nothing
  // to divide by, so the direction picks the top speed.
  double v = t > 0 ? drag * factor / t : (drag > 0 ? MAX_VELOCITY : -MAX_VELOCITY);
  v = std::clamp(v, -MAX_VELOCITY, MAX_VELOCITY);

  // The first step is taken at once; if it already meets an end, no frame listener is set up.
  const unsigned result = move_internal(v * logic::game::game_manager::getInstance().elapsed_time());
  if (result == RESULT_END_AFTER_MOVE) {
    send_strong_auto_move(false, true);
    return false;
  }
  if (result == RESULT_END) return false;

  velocity_ = v;
  // Constant braking: the speed falls evenly to 0 in STOP_TIME seconds.
  accel_ = -v / STOP_TIME;
  if (std::fabs(v) > STRONG_AUTO_MOVE_VEC) {
    is_strong_auto_move_ = true;
    send_strong_auto_move(true, false);
  } else {
    // A weak fling after a cut-short strong one must still ask for the refresh.
    if (is_strong_auto_move_) is_strong_auto_move_refresh_force_ = true;
    is_strong_auto_move_ = false;
  }
  if (auto* s = component_->sprite())
    frame_listener_ = platform::listen(*s, platform::display_events::ENTER_FRAME,
                                       [this](const platform::common_event&) { on_frame(); });
  return true;
}

void scroll_decorator::on_frame() {
  if (velocity_ == 0) {
    stop_internal();
    end_strong_auto_move(false);
    return;
  }
  const double dt = logic::game::game_manager::getInstance().elapsed_time();
  velocity_ += accel_ * dt;
  const double step = velocity_ * dt;
  switch (move_internal(step)) {
    case RESULT_END_AFTER_MOVE:
      stop_internal();
      end_strong_auto_move(true);
      break;
    case RESULT_END: {
      const bool force = is_strong_auto_move_refresh_force_;
      // A weak run that meets the end here sends nothing, unless a refresh is still owed from an
      // earlier strong one.
      const bool strong = is_strong_auto_move_ || force;
      stop_internal();
      if (strong) end_strong_auto_move(force);
      break;
    }
    default:
      total_auto_move_distance_ += step;
      // The speed rarely lands on exactly 0. From 5, with accel_ -600 and a frame of 0.016 s, it
      // becomes -4.6, which now has the sign of accel_, and that ends the run.
      if (accel_ != 0 && (velocity_ == 0 || same_sign(velocity_, accel_))) {
        stop_internal();
        end_strong_auto_move(is_strong_auto_move_refresh_force_);
      }
      break;
  }
}

void scroll_decorator::stop_internal() {
  frame_listener_.reset();
  accel_ = 0;
  velocity_ = 0;
  if (!is_click_) is_moving_ = false;
}

bool scroll_decorator::end_strong_auto_move(bool in_force) {
  if (in_force) {
    send_strong_auto_move(false, true);
    clear_strong_state();
    return true;
  }
  if (!is_strong_auto_move_) return false;
  // Asks for a refresh only if the run covered some distance. The total is read here, so the state
  // is cleared after sending.
  send_strong_auto_move(false, total_auto_move_distance_ != 0);
  clear_strong_state();
  return true;
}

void scroll_decorator::clear_strong_state() {
  total_auto_move_distance_ = 0;
  is_strong_auto_move_ = false;
  is_strong_auto_move_refresh_force_ = false;
}

void scroll_decorator::send_strong_auto_move(bool in_is_start, bool in_need_refresh) {
  dispatch_event_with(EVENT_STRONG_AUTO_MOVE, strong_auto_move_data{in_is_start, in_need_refresh});
}

}  // namespace vesk::ui::gpu::decorator
