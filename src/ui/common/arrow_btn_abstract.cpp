/*
 * Holds what the page arrows share: a button, a label over it and the forwarding of presses. A
 * kind's create() calls construct(), which makes the button and then lets the kind place its label
 * through init_text() and make_label().
 */
#include "ui/common/arrow_btn_abstract.h"

#include "common_lib/font/font_finder.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/text_field.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::common {

using kit = util::gpu::util;

void arrow_btn_abstract::construct(const std::shared_ptr<platform::texture>& in_texture) {
  std::weak_ptr<display_object> weak = weak_from_this();
  btn_ = kit::init_btn_using_texture(
      this, in_texture, nullptr,
      platform::weak_call(weak, [this](auto&, const platform::common_event&) { dispatch_event_with(EVENT_CLICK); }), 0,
      0, true);
  if (btn_) btn_->set_scale_when_down(1);
  // This virtual call works because construct() runs on a finished object; from the base
  // constructor it would reach the empty base version and make no label.
  init_text();
}

void arrow_btn_abstract::make_label(double in_x, double in_y) {
  std::string font = common_lib::font::font_finder::getInstance().noto_medium();
  // Falls back to the normal font when noto_medium() gives an empty name.
  if (font.empty()) font = common_lib::font::font_finder::getInstance().normal_font();
  txt_ = kit::init_text(this, in_x, in_y, 48, 31, 18, 0xFFFFFF, font, "center", "center");
  if (txt_) txt_->set_touchable(false);
}

void arrow_btn_abstract::set_text(const std::string& in_text) {
  // Without a label, as when a kind does not override init_text(), the text is dropped.
  if (txt_) txt_->set_text(in_text);
}

void arrow_btn_abstract::dispose() {
  if (is_disposed()) return;
  btn_ = kit::clear_btn(btn_);
  txt_ = kit::clear_text(txt_);
  display_object_container::dispose();
}

}  // namespace vesk::ui::common
