/*
 * Moves a target object to a random offset on each frame until the duration has passed, then puts
 * it back on its recorded origin. play attaches the frame listener, on_frame does the moving, and
 * stop detaches the listener and restores the position.
 */
#include "ui/util/gpu/shake.h"

#include "logic/game/game_manager.h"
#include "platform/core/clock.h"
#include "platform/display/display_events.h"

namespace vesk::ui::util::gpu {

std::shared_ptr<shake> shake::create(const std::shared_ptr<platform::display_object>& in_obj, double in_offset,
                                     double in_duration) {
  auto s = platform::make_node<shake>();
  s->set_touchable(false);
  s->set_obj(in_obj);
  s->set_offset(in_offset);
  s->duration_ = in_duration;
  return s;
}

void shake::set_obj(const std::shared_ptr<platform::display_object>& in_obj) {
  obj_ = in_obj;
  // The position at this moment becomes the origin, so set the object while it is at rest.
  if (in_obj) {
    origin_x_ = in_obj->x();
    origin_y_ = in_obj->y();
  }
}

bool shake::play() {
  // Playing again during a shake restarts the time and keeps the one listener.
  total_time_ = 0;
  if (!did_add_event_) {
    did_add_event_ = true;
    frame_listener_ = add_event_listener(
        platform::display_events::ENTER_FRAME, [this](const platform::common_event&) { on_frame(); }, this);
  }
  return true;
}

bool shake::stop() {
  if (did_add_event_) {
    remove_event_listener(frame_listener_);
    did_add_event_ = false;
  }
  if (auto o = obj_.lock()) o->set_position(static_cast<float>(origin_x_), static_cast<float>(origin_y_));
  return true;
}

void shake::on_frame() {
  auto o = obj_.lock();
  if (!o) {
    stop();
    return;
  }
  const double elapsed = logic::game::game_manager::getInstance().elapsed_time();
  if (elapsed == 0) return;
  total_time_ += elapsed;
  if (total_time_ > duration_) {
    stop();
    return;
  }
  const double r1 = platform::random(), r2 = platform::random();
  // With origin 100 and offset 10, a draw of 0.2 gives 100 - 5 + 2 = 97, and 0.5 gives the origin
  // itself.
  o->set_position(static_cast<float>(origin_x_ - half_offset_ + r1 * offset_),
                  static_cast<float>(origin_y_ - half_offset_ + r2 * offset_));
}

void shake::dispose() {
  if (is_disposed()) return;
  // Must come before the target and origin are wiped, as stop needs both to put the object back.
  stop();
  obj_.reset();
  duration_ = total_time_ = offset_ = half_offset_ = origin_x_ = origin_y_ = 0;
  platform::display_object_container::dispose();
}

}  // namespace vesk::ui::util::gpu
