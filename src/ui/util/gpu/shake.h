#pragma once
// Jitters a display object around its resting place for a time: each frame of the
// game's frame clock (game_manager::elapsed_time; a frame of 0 is skipped) the object
// sits at a fresh random point of a square of side offset centred on its origin. It
// hears frames only while it is in the display tree, so its owner adds it as a child.
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::ui::util::gpu {

class shake : public platform::display_object_container {
 public:
  static std::shared_ptr<shake> create(const std::shared_ptr<platform::display_object>& in_obj, double in_offset,
                                       double in_duration);

  bool play();
  bool stop();
  // One frame (the frame event calls it; tests may too).
  void on_frame();
  void set_obj(const std::shared_ptr<platform::display_object>& in_obj);
  std::shared_ptr<platform::display_object> obj() const { return obj_.lock(); }
  void set_duration(double in_v) { duration_ = in_v; }
  double duration() const { return duration_; }
  void set_offset(double in_v) {
    offset_ = in_v;
    half_offset_ = in_v / 2;
  }
  double offset() const { return offset_; }
  void set_origin_x(double in_v) { origin_x_ = in_v; }
  void set_origin_y(double in_v) { origin_y_ = in_v; }
  double origin_x() const { return origin_x_; }
  double origin_y() const { return origin_y_; }
  bool is_playing() const { return did_add_event_; }
  void dispose() override;

 protected:
  shake() = default;

 private:
  std::weak_ptr<platform::display_object> obj_;
  double duration_ = 0;
  double total_time_ = 0;
  double origin_x_ = 0;
  double origin_y_ = 0;
  double offset_ = 0;
  double half_offset_ = 0;
  bool did_add_event_ = false;
  uint64_t frame_listener_ = 0;
};

}  // namespace vesk::ui::util::gpu
