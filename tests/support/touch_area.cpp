#include "support/touch_area.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <typeinfo>

#include "platform/display/button.h"
#include "platform/display/display_events.h"
#include "platform/display/display_object_container.h"
#include "platform/display/display_stage.h"
#include "platform/display/image.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/ui/gpu_mask.h"
#include "tutorial/ui/tutorial.h"

namespace vesk::test {

namespace {

using platform::display_object;
using platform::rectangle;

bool takes_taps(const display_object& in_node) {
  return dynamic_cast<const platform::button*>(&in_node) || in_node.has_event_listener(platform::display_events::TOUCH);
}

// The node a tap at in_point goes to: the first on the way up from the node hit that
// takes taps.
const display_object* control_at(platform::display_stage& in_stage, platform::point in_point) {
  for (const display_object* o = in_stage.hit_test_stage(in_point); o; o = o->parent())
    if (takes_taps(*o)) return o;
  return nullptr;
}

}  // namespace

touch_target touch_target_at(platform::display_stage& in_stage, platform::point in_point) {
  auto& tutorials = tutorial::tutorial_manager::getInstance();
  display_object* set_aside[2] = {tutorials.gpu_mask().get(), tutorials.overlay().get()};
  bool was_visible[2] = {};
  for (int i = 0; i < 2; ++i) {
    if (!set_aside[i]) continue;
    was_visible[i] = set_aside[i]->visible();
    set_aside[i]->set_visible(false);
  }
  touch_target out;
  out.node = control_at(in_stage, in_point);
  if (out.node) {
    // Every point of the control's bounds, a pixel apart, tapped in turn: the area is the
    // box of those whose tap reaches it.
    // A large control is sampled more sparsely (at most about 40,000 taps).
    const rectangle b = out.node->get_bounds(&in_stage);
    const float step = std::max(1.0f, std::ceil(std::sqrt(b.width * b.height / 40000.0f)));
    const float half = step / 2;
    out.precision = step;
    float l = b.right(), t = b.bottom(), r = b.x, bt = b.y;
    for (float y = std::floor(b.y) + half; y < b.bottom(); y += step)
      for (float x = std::floor(b.x) + half; x < b.right(); x += step) {
        if (control_at(in_stage, {x, y}) != out.node) continue;
        l = std::min(l, x - half);
        t = std::min(t, y - half);
        r = std::max(r, x + half);
        bt = std::max(bt, y + half);
      }
    if (r > l && bt > t) out.area = {l, t, r - l, bt - t};
  }
  for (int i = 0; i < 2; ++i)
    if (set_aside[i]) set_aside[i]->set_visible(was_visible[i]);
  return out;
}

rectangle tutorial_hole() {
  const auto& mask = tutorial::tutorial_manager::getInstance().gpu_mask();
  if (!mask) return {};
  using part = tutorial::ui::gpu_mask::part;
  const auto& left = mask->rect_of(part::LEFT);
  const auto& top = mask->rect_of(part::TOP);
  const auto& right = mask->rect_of(part::RIGHT);
  const auto& bottom = mask->rect_of(part::BOTTOM);
  if (!left || !top || !right || !bottom || !left->visible() || left->width() >= right->x()) return {};
  return {left->width(), top->height(), right->x() - left->width(), bottom->y() - top->height()};
}

std::string hole_mismatch(platform::display_stage& in_stage, const rectangle& in_hole) {
  std::ostringstream out;
  out << "hole (" << in_hole.x << ", " << in_hole.y << ", " << in_hole.width << " x " << in_hole.height << ")";
  const auto target = touch_target_at(in_stage, {in_hole.x + in_hole.width / 2, in_hole.y + in_hole.height / 2});
  if (!target.node) return out.str() + " over no control";
  const auto& a = target.area;
  // A screen-wide catcher (a list that finds the row under a touch itself, a window's
  // backdrop) has no touch area per row that a hit test could find.
  if (a.width >= in_stage.stage_width() && a.height >= in_stage.stage_height()) return {};
  // The mask places its parts on whole pixels; the area is known to its sampling step.
  const float slack = std::max(1.0f, target.precision);
  const bool same = std::abs(a.x - in_hole.x) <= slack && std::abs(a.y - in_hole.y) <= slack &&
                    std::abs(a.right() - in_hole.right()) <= slack && std::abs(a.bottom() - in_hole.bottom()) <= slack;
  if (same) return {};
  out << ", its control's (" << typeid(*target.node).name() << ") touch area (" << a.x << ", " << a.y << ", " << a.width
      << " x " << a.height << ")";
  return out.str();
}

}  // namespace vesk::test
