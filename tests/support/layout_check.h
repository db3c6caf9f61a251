#pragma once
// What a player sees as laid over each other on a screen: the visible texts (by the area
// their letters cover) and the visible buttons of a subtree, and the pairs among them that
// overlap. A caption or a control lying wholly on a button (a card that takes taps), or a
// caption hung centred across its button's edge beside it, is not an overlap; neither is
// a part of a control over the control itself (a node and its descendants). Tests name
// their own boxes too (menus, plates) and check them with the same rule.
#include <string>
#include <vector>

#include "platform/display/geometry.h"

namespace vesk::platform {
class display_object;
}

namespace vesk::test {

struct layout_box {
  std::string name;
  platform::rectangle box;
  const platform::display_object* node = nullptr;
  bool is_text = false;
};

// Every visible, non-empty text and every visible button that takes touches under
// in_root, in in_space.
std::vector<layout_box> layout_boxes(const platform::display_object& in_root, const platform::display_object* in_space);
// "a overlaps b" for each pair that covers one another by more than in_slack pixels
// either way; empty when the screen is clear.
std::vector<std::string> layout_overlaps(const std::vector<layout_box>& in_boxes, float in_slack = 1);
// Whether in_inner's drawn box lies within in_outer's (on the stage, or in in_outer's
// space when neither is on one), to a pixel.
bool lies_within(const platform::display_object& in_inner, const platform::display_object& in_outer);
// The boxes that leave in_frame (the screen, a window).
std::vector<std::string> layout_outside(const std::vector<layout_box>& in_boxes, const platform::rectangle& in_frame);

}  // namespace vesk::test
