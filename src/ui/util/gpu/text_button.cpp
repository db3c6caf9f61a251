/*
 * Builds a button with a separate caption text beside it in one container, and routes clicks from
 * either to a single callback. create wires the parts together, and on_click is the common end of
 * both touch paths. The setters pass their values on to the button or the caption and do nothing
 * when that part is absent.
 */
#include "ui/util/gpu/text_button.h"

#include <stdexcept>

#include "common_lib/font/font_finder.h"
#include "platform/display/button.h"
#include "platform/display/display_events.h"
#include "platform/display/text_field.h"
#include "platform/display/touch.h"
#include "ui/tween/tween_button_manager.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::util::gpu {

namespace {
// Any name other than center or right, even a misspelt one, means left.
platform::h_align to_h(const std::string& in_a) {
  return in_a == "center"  ? platform::h_align::center
         : in_a == "right" ? platform::h_align::right
                           : platform::h_align::left;
}
// Unknown names fall back to top, as they do to left for the horizontal case.
platform::v_align to_v(const std::string& in_a) {
  return in_a == "center"   ? platform::v_align::center
         : in_a == "bottom" ? platform::v_align::bottom
                            : platform::v_align::top;
}
}  // namespace

std::shared_ptr<text_button> text_button::create(const std::shared_ptr<platform::texture>& in_texture,
                                                 const std::shared_ptr<platform::texture>& in_down,
                                                 bool in_use_down_filter, click_fn in_callback,
                                                 const std::string& in_caption, double in_caption_x,
                                                 double in_caption_y, double in_caption_width, double in_caption_height,
                                                 double in_caption_size, uint32_t in_caption_color,
                                                 bool in_need_click_animation, bool in_is_caption_touchable) {
  // Checked before the node is made, so a failed call leaves nothing half built.
  if (!in_callback) throw std::invalid_argument("[text_button] callback is null");
  auto b = platform::make_node<text_button>();
  b->callback_ = std::move(in_callback);
  b->need_click_animation_ = in_need_click_animation;
  // The listeners capture a raw pointer because a shared_ptr held by the button's own child would
  // form a cycle and keep the button alive.
  auto* raw = b.get();
  b->btn_ = util::init_btn_using_texture(
      raw, in_texture, in_down, [raw](const platform::common_event& in_e) { raw->on_click(in_e); }, 0, 0,
      in_use_down_filter);
  // A disabled button keeps full alpha unless set_alphaWhenDisabled says otherwise.
  if (b->btn_) b->btn_->set_alpha_when_disabled(1);
  b->caption_ = util::init_text(raw, in_caption_x, in_caption_y, in_caption_width, in_caption_height, in_caption_size,
                                in_caption_color, common_lib::font::font_finder::getInstance().normal_font(), "center");
  b->caption_->set_text(in_caption);
  // A touchable caption lies over the button and takes the touches there, so a touch ending on it
  // calls on_click directly. The handle is stored so that dispose can end the listener.
  if (in_is_caption_touchable) {
    b->caption_->set_touchable(true);
    auto* cap = b->caption_.get();
    b->child_listeners_.push_back(
        platform::listen(*cap, platform::display_events::TOUCH, [raw, cap](const platform::common_event& in_e) {
          if (platform::get_touch(in_e, cap, platform::touch_phase::ended)) raw->on_click(in_e);
        }));
  }
  return b;
}

void text_button::on_click(const platform::common_event& in_event) {
  if (need_click_animation_) tween::tween_button_manager::getInstance().add(this);
  // dispose sets the callback to null, so a click arriving after it calls nothing.
  if (callback_) {
    auto fn = callback_;  // the callback may dispose this button
    fn(in_event);
  }
}

bool text_button::set_texture(const std::shared_ptr<platform::texture>& in_texture) {
  // A null texture is refused and the current one stays; false also means there is no button.
  if (!in_texture || !btn_) return false;
  btn_->set_up_texture(in_texture);
  return true;
}
bool text_button::set_down_texture(const std::shared_ptr<platform::texture>& in_texture) {
  if (!in_texture || !btn_) return false;
  btn_->set_down_texture(in_texture);
  return true;
}
bool text_button::set_disable_texture(const std::shared_ptr<platform::texture>& in_texture) {
  if (!in_texture || !btn_) return false;
  btn_->set_disabled_texture(in_texture);
  return true;
}

bool text_button::enabled() const { return btn_ && btn_->enabled(); }

void text_button::set_enabled(bool in_v) {
  if (!btn_) return;
  btn_->set_enabled(in_v);
  // The caption is a sibling of the framework button, not its child, so it does not inherit the
  // button's alpha and must be given it. With a disabled alpha of 0.5, disabling sets the caption
  // to 0.5, and enabling returns it to the button's normal alpha.
  if (caption_) caption_->set_alpha(in_v ? btn_->alpha() : btn_->alpha_when_disabled());
}

void text_button::set_text(const std::string& in_text) { util::set_text(caption_.get(), in_text); }
std::string text_button::text() const { return caption_ ? caption_->text() : std::string(); }
void text_button::set_text_color(uint32_t in_rgb) {
  if (caption_) caption_->set_color(in_rgb);
}
void text_button::set_text_valign(const std::string& in_align) {
  if (caption_) caption_->set_valign(to_v(in_align));
}
void text_button::set_text_halign(const std::string& in_align) {
  if (caption_) caption_->set_halign(to_h(in_align));
}
void text_button::set_text_leading(int in_leading) {
  if (caption_) caption_->set_leading(static_cast<float>(in_leading));
}
void text_button::set_text_font(const std::string& in_font) {
  if (caption_) caption_->set_font_name(in_font);
}
void text_button::set_text_filter(std::shared_ptr<platform::color_matrix_filter> in_filter) {
  // A null filter is ignored, so this call cannot take a filter off again.
  if (caption_ && in_filter) caption_->set_filter(std::move(in_filter));
}
void text_button::set_alphaWhenDisabled(float in_alpha) {
  // Only the button learns the new alpha here; the caption picks it up at the next set_enabled.
  if (btn_) btn_->set_alpha_when_disabled(in_alpha);
}

void text_button::dispose() {
  if (is_disposed()) return;
  btn_ = util::clear_btn(btn_);
  // The caption's touch listener holds a raw pointer to the caption, so it is dropped before the
  // caption is cleared.
  child_listeners_.clear();
  caption_ = util::clear_text(caption_);
  // Releases whatever the callback captured, which could otherwise live as long as this object.
  callback_ = nullptr;
  platform::display_object_container::dispose();
}

}  // namespace vesk::ui::util::gpu
