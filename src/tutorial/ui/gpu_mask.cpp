/*
 * Keeps four reusable rectangles and rearranges them for each step instead of making new ones.
 * set_info() works out their areas from the hole, and place() sizes one and sets or fades its
 * alpha. Fades run on the real-time juggler, and a rectangle's old fade is removed before it is
 * placed again or hidden, so two fades never compete for one alpha.
 */
#include "tutorial/ui/gpu_mask.h"

#include "common_lib/image/embed_image_name.h"
#include "common_lib/image/image_manager.h"
#include "logic/enums.h"
#include "platform/display/anim/juggler.h"
#include "platform/display/display_events.h"
#include "platform/display/image.h"
#include "platform/display/touch.h"
#include "ui/util/gpu/util.h"

namespace vesk::tutorial::ui {

using kit = vesk::ui::util::gpu::util;

std::shared_ptr<gpu_mask> gpu_mask::create() {
  auto m = platform::make_node<gpu_mask>();
  m->build();
  return m;
}

void gpu_mask::build() {
  const auto w = static_cast<float>(::vesk::logic::enums::WIDTH);
  const auto h = static_cast<float>(::vesk::logic::enums::HEIGHT);
  for (auto& r : rects_) {
    auto tex = common_lib::image::image_manager::getInstance().get_texture(
        common_lib::image::embed_image_name::bg_white, false);
    // A missing texture leaves this slot null, which place() and reset() pass over.
    if (!tex) continue;
    r = kit::init_img_using_texture(this, tex, 0, 0, -1, true);
    r->set_touchable(true);
    // Colour 0 tints the white texture black.
    r->set_color(0);
    r->set_width(w);
    r->set_height(h);
    r->set_alpha(0);
  }
  // One listener on the container serves all four rectangles. It captures this, so dispose() drops
  // the handle.
  touch_listener_ = platform::listen(*this, platform::display_events::TOUCH, [this](const platform::common_event& e) {
    if (platform::get_touch(e, this, platform::touch_phase::began)) dispatch_event_with(EVENT_TOUCH);
  });
}

void gpu_mask::place(part in_part, int in_x, int in_y, int in_width, int in_height, double in_to_alpha,
                     double in_from_alpha, double in_duration) {
  auto& r = rects_[in_part];
  if (!r) return;
  platform::juggler::real_time().remove_tweens(r);
  r->set_position(static_cast<float>(in_x), static_cast<float>(in_y));
  r->set_width(static_cast<float>(in_width));
  r->set_height(static_cast<float>(in_height));
  r->set_visible(true);
  // -1 is a mark for "no fade", not an alpha; in_duration is then unused.
  if (in_from_alpha == -1) {
    r->set_alpha(static_cast<float>(in_to_alpha));
    return;
  }
  r->set_alpha(static_cast<float>(in_from_alpha));
  platform::juggler::real_time().tween_to(r, in_duration, platform::transition::linear)->animate("alpha", in_to_alpha);
}

void gpu_mask::set_info(double in_x, double in_y, double in_width, double in_height, double in_to_alpha,
                        double in_from_alpha, double in_duration) {
  const int x = static_cast<int>(in_x);
  const int y = static_cast<int>(in_y);
  const int width = static_cast<int>(in_width);
  const int height = static_cast<int>(in_height);
  const int w = static_cast<int>(::vesk::logic::enums::WIDTH);
  const int h = static_cast<int>(::vesk::logic::enums::HEIGHT);
  // Tested after the cut to whole pixels, so a hole of 0.9 by 0.9 at (0.4, 0.4) also means the
  // whole screen.
  if (x == 0 && y == 0 && width == 0 && height == 0) {
    // Hides the side rectangles a previous hole may have left, as only TOP is placed below.
    reset();
    place(TOP, 0, 0, w, h, in_to_alpha, in_from_alpha, in_duration);
    return;
  }
  const int right = x + width;
  const int bottom = y + height;
  // TOP and BOTTOM span the full width, LEFT and RIGHT only the hole's height, so nothing overlaps
  // and darkens twice. For a hole at (100, 200) sized 50 by 40, TOP is 200 high, LEFT is 100 wide,
  // RIGHT starts at x 150 and BOTTOM at y 240.
  place(TOP, 0, 0, w, y, in_to_alpha, in_from_alpha, in_duration);
  place(LEFT, 0, y, x, height, in_to_alpha, in_from_alpha, in_duration);
  place(RIGHT, right, y, w - right, height, in_to_alpha, in_from_alpha, in_duration);
  place(BOTTOM, 0, bottom, w, h - bottom, in_to_alpha, in_from_alpha, in_duration);
}

void gpu_mask::reset() {
  for (auto& r : rects_) {
    if (!r) continue;
    platform::juggler::real_time().remove_tweens(r);
    r->set_visible(false);
  }
}

void gpu_mask::dispose() {
  // Stops the fades before the images they act on are cleared.
  reset();
  touch_listener_.reset();
  for (auto& r : rects_) r = kit::clear_img(r);
  display_object_container::dispose();
}

}  // namespace vesk::tutorial::ui
