#pragma once
// Where a tap reaches a control: the control a tap at a stage point goes to (the first
// button, or the first node that listens for touches, on the way up from the node hit),
// and the rectangle of stage points from which a tap reaches it. A tutorial's mask hole
// must be exactly that rectangle, so a test compares the two at every step.
#include <string>

#include "platform/display/geometry.h"

namespace vesk::platform {
class display_object;
class display_stage;
}  // namespace vesk::platform

namespace vesk::test {

struct touch_target {
  const platform::display_object* node = nullptr;
  platform::rectangle area;
  // The area is exact to this many pixels (the sampling step).
  float precision = 1;
};

// The control under in_point with the tutorial's mask and overlay set aside; no node when
// the tap reaches no control.
touch_target touch_target_at(platform::display_stage& in_stage, platform::point in_point);
// The running tutorial's mask hole on the stage; empty when it leaves none.
platform::rectangle tutorial_hole();
// Empty when the hole is the touch area of the control at its centre (within a pixel),
// or when that control catches touches over the whole screen (a list that finds its row
// by position); otherwise what differs, for a failure message.
std::string hole_mismatch(platform::display_stage& in_stage, const platform::rectangle& in_hole);

}  // namespace vesk::test
