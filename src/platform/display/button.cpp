/*
 * Turns touches into button states and draws each state from one picture node inside a contents
 * container. create builds that tree and registers the touch listener; on_touch then picks the
 * state, and set_state calls refresh, which reapplies texture, tint, scale and alpha from scratch.
 * Scaling acts on the container and not on the button, so hit testing and touch positions stay in
 * unscaled button coordinates. The size of the up picture sets the touch area, the label box and
 * the centre of scaling.
 */
#include "platform/display/button.h"

#include "platform/display/display_events.h"
#include "platform/display/image.h"
#include "platform/display/placeholder.h"
#include "platform/display/text_field.h"
#include "platform/display/texture.h"
#include "platform/display/touch.h"

namespace vesk::platform {

button::button(std::shared_ptr<texture> in_up, std::shared_ptr<texture> in_down, std::shared_ptr<texture> in_over,
               std::shared_ptr<texture> in_disabled)
    : up_(std::move(in_up)), down_(std::move(in_down)), over_(std::move(in_over)), disabled_(std::move(in_disabled)) {
  // These defaults give a visible effect only where no picture does the job. They are chosen once,
  // so supplying a down or disabled texture later leaves them unchanged.
  scale_when_down_ = down_ ? 1.0f : 0.9f;
  alpha_when_disabled_ = disabled_ ? 1.0f : 0.5f;
}

std::shared_ptr<button> button::create(std::shared_ptr<texture> in_up, std::shared_ptr<texture> in_down,
                                       std::shared_ptr<texture> in_over, std::shared_ptr<texture> in_disabled) {
  auto b = make_node<button>(std::move(in_up), std::move(in_down), std::move(in_over), std::move(in_disabled));
  b->contents_ = display_object_container::create();
  b->body_ = image::create(b->up_);
  b->contents_->add_child(b->body_);
  b->add_child(b->contents_);
  // The listener lives on the button; a raw this is safe because dispose drops it.
  button* self = b.get();
  b->add_event_listener(
      display_events::TOUCH, [self](const common_event& e) { self->on_touch(e); }, self);
  b->refresh();
  return b;
}

void button::set_enabled(bool in_v) {
  // Enabling an already enabled button must not reset a press in progress to the up state.
  if (enabled_ == in_v) return;
  enabled_ = in_v;
  state_ = enabled_ ? state::up : state::disabled;
  refresh();
}

void button::set_state(state in_s) {
  state_ = in_s;
  refresh();
}

void button::set_up_texture(std::shared_ptr<texture> in_t) {
  up_ = std::move(in_t);
  refresh();
}
void button::set_down_texture(std::shared_ptr<texture> in_t) {
  down_ = std::move(in_t);
  refresh();
}
void button::set_over_texture(std::shared_ptr<texture> in_t) {
  over_ = std::move(in_t);
  refresh();
}
void button::set_disabled_texture(std::shared_ptr<texture> in_t) {
  disabled_ = std::move(in_t);
  refresh();
}

void button::set_text(const std::string& in_text, const std::string& in_font, float in_size, uint32_t in_rgb) {
  // The box is measured at the time of this call; changing the up texture later does not resize
  // the label.
  float w = up_ ? up_->width() : 0, h = up_ ? up_->height() : 0;
  if (!label_) {
    label_ = text_field::create(w, h, in_text, in_font, in_size, in_rgb);
    label_->set_touchable(false);
    // Being inside the contents, the label shrinks and fades together with the picture.
    contents_->add_child(label_);
  } else {
    label_->set_text(in_text);
    label_->set_font_name(in_font);
    label_->set_font_size(in_size);
    label_->set_color(in_rgb);
    label_->set_box(w, h);
  }
}

void button::refresh() {
  // Does nothing until create has built the nodes, and again after dispose has released them.
  if (!body_ || !contents_) return;
  std::shared_ptr<texture> tex = up_;
  float scale = 1, alpha = 1;
  uint32_t tint = 0xFFFFFF;
  switch (state_) {
    case state::down:
      if (down_) tex = down_;
      // A stand-in shows its own pressed face.
      else
        tex = placeholder::pressed_of(up_);
      scale = scale_when_down_;
      if (darken_when_down_ > 0) {
        // Equal channels darken without shifting the hue: 0.5 gives 127, a tint of 0x7F7F7F.
        // Values above 1 are capped so the result cannot go below zero.
        auto v = static_cast<uint32_t>(255 * (1 - std::min(1.0f, darken_when_down_)));
        tint = (v << 16) | (v << 8) | v;
      }
      break;
    case state::over:
      if (over_) tex = over_;
      break;
    case state::disabled:
      if (disabled_) tex = disabled_;
      alpha = alpha_when_disabled_;
      break;
    case state::up:
      break;
  }
  body_->set_texture(tex);
  body_->set_color(tint);
  // Scale around the centre of the up picture, so the button shrinks in place.
  float w = up_ ? up_->width() : 0, h = up_ ? up_->height() : 0;
  contents_->set_scale(scale);
  // Half of the lost size goes to each side: a picture 100 wide at scale 0.9 moves right by 5.
  contents_->set_position((1 - scale) * w / 2, (1 - scale) * h / 2);
  contents_->set_alpha(alpha);
}

display_object* button::hit_test(point in_local) {
  if (!visible() || !touchable()) return nullptr;
  // The whole up area answers, even while the pressed picture is smaller.
  float w = up_ ? up_->width() : 0, h = up_ ? up_->height() : 0;
  // Returns the button itself and never a child, so the picture and label do not become touch
  // targets.
  return rectangle{0, 0, w, h}.contains(in_local) ? this : nullptr;
}

void button::on_touch(const common_event& in_event) {
  if (!enabled_ || is_disposed()) return;
  const touch* t = get_touch(in_event, this);
  if (!t) {
    // The pointer moved to something else.
    if (state_ == state::over) set_state(state::up);
    return;
  }
  float w = up_ ? up_->width() : 0, h = up_ ? up_->height() : 0;
  point p = t->get_location(this);
  // A little slack around the edges, as fingers wobble.
  float mx = w * 0.2f + 8, my = h * 0.2f + 8;
  bool inside = p.x >= -mx && p.y >= -my && p.x <= w + mx && p.y <= h + my;
  switch (t->phase) {
    case touch_phase::hover:
      set_state(state::over);
      break;
    case touch_phase::began:
      set_state(state::down);
      break;
    case touch_phase::moved:
      // Sliding off releases the look but not the touch; sliding back in presses the button again.
      set_state(inside ? state::down : state::up);
      break;
    case touch_phase::ended: {
      // The state remembers whether the last position was inside, so a release after sliding off
      // sends nothing. It is read before the reset to up, and the event goes out last, so
      // listeners already see the button up.
      bool fire = state_ == state::down;
      set_state(state::up);
      if (fire) dispatch_bubbling_event(common_event(display_events::TRIGGERED), true);
      break;
    }
  }
}

void button::dispose() {
  if (is_disposed()) return;
  // The base class runs first, while the child nodes are still held here; the handles are dropped
  // afterwards.
  display_object_container::dispose();
  body_.reset();
  label_.reset();
  contents_.reset();
}

}  // namespace vesk::platform
