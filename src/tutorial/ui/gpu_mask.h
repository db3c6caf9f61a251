#pragma once
// The input blocker of a running tutorial, on display layer 10 right under the overlay.
// Four black rectangles (left, top, right, bottom) either cover the whole screen nearly
// invisibly, so that no touch reaches the game, or cover everything but one hole over
// the control a step points at, darkened, so that only that control can be touched. A
// touch that begins on a visible rectangle sends "event_touch". The manager makes one
// per running tutorial and disposes it at the end.
#include <array>
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
}

namespace vesk::tutorial::ui {

class gpu_mask : public platform::display_object_container {
 public:
  static constexpr const char* EVENT_TOUCH = "event_touch";
  enum part { LEFT = 0, TOP = 1, RIGHT = 2, BOTTOM = 3 };

  static std::shared_ptr<gpu_mask> create();

  // All four position arguments 0: whole-screen mode (the top rectangle alone covers the
  // screen). Otherwise everything but the hole (x, y, width, height), cut to whole
  // pixels. Each rectangle set stops its fade and takes to_alpha at once (from_alpha -1)
  // or fades from from_alpha to to_alpha over in_duration seconds of real time.
  void set_info(double in_x = 0, double in_y = 0, double in_width = 0, double in_height = 0, double in_to_alpha = 0.01,
                double in_from_alpha = -1, double in_duration = 1);
  // Hides all four rectangles and stops their fades: the whole screen is free.
  void reset();
  void show() { set_visible(true); }
  const std::shared_ptr<platform::image>& rect_of(part in_part) const { return rects_[in_part]; }
  void dispose() override;

 protected:
  gpu_mask() = default;

 private:
  void build();
  void place(part in_part, int in_x, int in_y, int in_width, int in_height, double in_to_alpha, double in_from_alpha,
             double in_duration);

  std::array<std::shared_ptr<platform::image>, 4> rects_;
  platform::listener_handle touch_listener_;
};

}  // namespace vesk::tutorial::ui
