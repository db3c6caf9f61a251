/*
 * Drives a push button whose look follows one state string: set_state checks the name, resets the
 * contents_ sprite and applies that state's image, scale, alpha and filter. Touches reach it
 * through on_touch, which turns their phases into set_state calls and sends TRIGGERED when a press
 * ends while the state is still "down". Image and caption both live in contents_, so shrinking or
 * fading affects them together. At most one state image is a child of contents_ at a time, and
 * current_ remembers which. The image setters swap the picture at once only when the present state
 * shows it.
 */
#include "ui/util/scale9_btn.h"

#include <stdexcept>

#include "platform/display/display_events.h"
#include "platform/display/text_field.h"
#include "platform/display/touch.h"
#include "ui/util/gpu/util.h"
#include "ui/util/scale9_image.h"

namespace vesk::ui::util {

std::shared_ptr<scale9_btn> scale9_btn::create(std::shared_ptr<scale9_image> in_up,
                                               std::shared_ptr<scale9_image> in_down,
                                               std::shared_ptr<scale9_image> in_over,
                                               std::shared_ptr<scale9_image> in_disabled) {
  if (!in_up) throw std::invalid_argument("Texture 'upState' cannot be null");
  auto b =
      platform::make_node<scale9_btn>(std::move(in_up), std::move(in_down), std::move(in_over), std::move(in_disabled));
  // init runs once make_node has returned, so the child and the touch listener are attached to a
  // fully constructed button.
  b->init();
  return b;
}

scale9_btn::scale9_btn(std::shared_ptr<scale9_image> in_up, std::shared_ptr<scale9_image> in_down,
                       std::shared_ptr<scale9_image> in_over, std::shared_ptr<scale9_image> in_disabled)
    : up_(std::move(in_up)), down_(std::move(in_down)), over_(std::move(in_over)), disabled_(std::move(in_disabled)) {
  // Without an image of its own, a state is marked by an effect instead: a press shrinks the
  // contents to 0.9 and disabling fades them to half alpha. With an image, that effect starts
  // switched off at 1.
  scale_when_down_ = down_ ? 1.0f : 0.9f;
  alpha_when_disabled_ = disabled_ ? 1.0f : 0.5f;
}

void scale9_btn::init() {
  contents_ = platform::sprite::create();
  add_child(contents_);
  add_event_listener(
      platform::display_events::TOUCH, [this](const platform::common_event& in_e) { on_touch(in_e); }, this);
  state_ = "";
  set_state("up");
}

// Null leaves the present picture on show, which lets callers pass a missing state image without
// checking it.
void scale9_btn::show_image(const std::shared_ptr<scale9_image>& in_image) {
  if (!in_image || in_image == current_ || !contents_) return;
  if (current_) contents_->remove_child(current_.get());
  current_ = in_image;
  // Index 0 keeps the picture beneath the caption, which would be covered if the image were added
  // on top.
  contents_->add_child_at(in_image, 0);
}

// Scaling works from the top left corner, so the contents are moved by half of the lost size to
// stay centred. At 0.9 a 200 by 80 image gives x = 10 and y = 4. The size comes from current_, so
// show_image has to run first.
void scale9_btn::shrink(float in_scale) {
  contents_->set_scale(in_scale);
  if (current_) {
    contents_->set_x((1 - in_scale) / 2 * current_->width());
    contents_->set_y((1 - in_scale) / 2 * current_->height());
  }
}

void scale9_btn::set_state(const std::string& in_state) {
  // The name is checked before anything changes, so a throw leaves the old state and look intact.
  if (in_state != "up" && in_state != "down" && in_state != "over" && in_state != "disabled")
    throw std::invalid_argument("Invalid button state: " + in_state);
  state_ = in_state;
  if (!contents_) return;
  // Each branch below sets only what differs from the plain look, so position, scale and alpha
  // left by the previous state must be undone first.
  contents_->set_position(0, 0);
  contents_->set_scale(1);
  contents_->set_alpha(1);
  if (in_state == "down") {
    show_image(down_ ? down_ : current_);
    contents_->set_alpha(alpha_when_down_);
    shrink(scale_when_down_);
    // The pressed filter is left off when the parent already has a filter.
    set_filter(parent() && parent()->filter() ? nullptr : filter_when_down_);
  } else if (in_state == "up") {
    show_image(up_);
    set_filter(nullptr);
  } else if (in_state == "over") {
    show_image(over_ ? over_ : current_);
    shrink(scale_when_over_);
    set_filter(nullptr);
  } else {
    show_image(disabled_ ? disabled_ : (current_ ? current_ : up_));
    contents_->set_alpha(alpha_when_disabled_);
    set_filter(nullptr);
  }
}

// Besides "up", the other states may be showing the up image because they lack their own. The old
// image is kept for comparison, and the picture is swapped only if that image is really the one on
// show.
void scale9_btn::set_upState(std::shared_ptr<scale9_image> in_image) {
  if (!in_image) throw std::invalid_argument("Texture 'upState' cannot be null");
  auto old = up_;
  up_ = std::move(in_image);
  if (state_ == "up" || (state_ == "disabled" && !disabled_) || (state_ == "down" && !down_) ||
      (state_ == "over" && !over_)) {
    if (current_ == old) show_image(up_);
  }
}

// Passing null during a press leaves the old picture up until the next state change. The press
// scale is not recomputed here; it stays as the constructor or set_scaleWhenDown left it.
void scale9_btn::set_downState(std::shared_ptr<scale9_image> in_image) {
  down_ = std::move(in_image);
  if (state_ == "down" && down_) show_image(down_);
}

void scale9_btn::set_overState(std::shared_ptr<scale9_image> in_image) {
  over_ = std::move(in_image);
  if (state_ == "over" && over_) show_image(over_);
}

void scale9_btn::set_disabledState(std::shared_ptr<scale9_image> in_image) {
  disabled_ = std::move(in_image);
  if (state_ == "disabled" && disabled_) show_image(disabled_);
}

void scale9_btn::set_enabled(bool in_v) {
  // Without this return, enabling an already enabled button in mid-press would throw it back to
  // "up" and lose the press.
  if (enabled_ == in_v) return;
  enabled_ = in_v;
  set_state(in_v ? "up" : "disabled");
}

void scale9_btn::set_text_field(std::shared_ptr<platform::text_field> in_field) {
  if (!in_field || !contents_ || caption_) return;
  caption_ = std::move(in_field);
  contents_->add_child(caption_);
}

void scale9_btn::set_text(const std::string& in_text) {
  if (caption_) caption_->set_text(in_text);
}

void scale9_btn::on_touch(const platform::common_event& in_event) {
  if (!enabled_) return;
  const platform::touch* t = platform::get_touch(in_event, this);
  if (!t) {
    set_state("up");
    return;
  }
  platform::point p = t->get_location(nullptr);
  switch (t->phase) {
    case platform::touch_phase::hover:
      set_state("over");
      break;
    case platform::touch_phase::began:
      if (state_ != "down") {
        // The bounds are taken before the state turns "down", so the shrink does not narrow them.
        // They use the same null target space as the touch point. A button at x = 100 with width
        // 200 accepts x from 50 to 350.
        platform::rectangle b = get_bounds(nullptr);
        trigger_bounds_ = {b.x - MAX_DRAG_DIST, b.y - MAX_DRAG_DIST, b.width + 2 * MAX_DRAG_DIST,
                           b.height + 2 * MAX_DRAG_DIST};
        set_state("down");
      }
      break;
    case platform::touch_phase::moved: {
      const bool inside = p.x >= trigger_bounds_.left() && p.x <= trigger_bounds_.right() &&
                          p.y >= trigger_bounds_.top() && p.y <= trigger_bounds_.bottom();
      // Sliding out of the margin releases the look without an event, and sliding back in before
      // the touch ends presses the button again.
      if (state_ == "down" && !inside)
        set_state("up");
      else if (state_ == "up" && inside)
        set_state("down");
      break;
    }
    case platform::touch_phase::ended:
      if (state_ == "down") {
        // The state returns to "up" before the event goes out, so listeners find the button
        // released. The dispatch comes last, and no member is used after it.
        set_state("up");
        dispatch_bubbling_event(platform::common_event(platform::display_events::TRIGGERED), true);
      }
      break;
  }
}

void scale9_btn::dispose() {
  if (is_disposed()) return;
  // current_ only repeats one of the four state images, so it is dropped first. Images not on show
  // are not children of contents_, which is why each one is cleared by itself.
  current_.reset();
  up_ = gpu::util::clear_scale9_img(up_);
  down_ = gpu::util::clear_scale9_img(down_);
  over_ = gpu::util::clear_scale9_img(over_);
  disabled_ = gpu::util::clear_scale9_img(disabled_);
  caption_ = gpu::util::clear_text(caption_);
  contents_ = gpu::util::clear_sprite(contents_);
  platform::display_object_container::dispose();
}

}  // namespace vesk::ui::util
