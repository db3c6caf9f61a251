/*
 * Builds a captioned button whose press is passed on as an event without data, leaving its owner
 * to decide what opens. create() makes the node and then runs build(); the caption's text comes
 * later through set_caption().
 */
#include "ui/common/align_btn/btn_align.h"

#include "common_lib/font/font_finder.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/placeholder.h"
#include "platform/display/text_field.h"
#include "platform/display/texture.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::common::align_btn {

using kit = util::gpu::util;

std::shared_ptr<btn_align> btn_align::create(const std::shared_ptr<platform::texture>& in_texture) {
  auto b = platform::make_node<btn_align>();
  b->build(in_texture);
  return b;
}

void btn_align::build(const std::shared_ptr<platform::texture>& in_texture) {
  std::weak_ptr<display_object> weak = weak_from_this();
  // A stand-in takes the art's size: its middle holds the caption and its right end
  // leaves room for the direction arrow beside it.
  auto face = in_texture;
  // Only a placeholder is swapped, for one of the same name at 92 by 58; a real texture or a null
  // one goes on unchanged.
  if (face && face->is_placeholder()) face = platform::placeholder::make_texture(face->name(), STAND_IN_W, STAND_IN_H);
  btn_ = kit::init_btn_using_texture(
      this, face, nullptr,
      platform::weak_call(weak, [this](auto&, const platform::common_event&) { dispatch_event_with(EVENT_CLICK); }), 0,
      -15, true);
  if (btn_) btn_->set_scale_when_down(1);
  // The caption box runs from y 0 to 28, so its middle is 14, the same as that of a 58 high face
  // starting at -15 (-15 + 29).
  txt_ = kit::init_text(this, 2, 0, 98, 28, 16, 0xFFFFFF, common_lib::font::font_finder::getInstance().normal_font(),
                        "center", "center");
  // The caption lies over the button and must not take its touches.
  if (txt_) txt_->set_touchable(false);
}

void btn_align::set_caption(const std::string& in_text) { kit::set_text(txt_.get(), in_text); }

void btn_align::dispose() {
  if (is_disposed()) return;
  btn_ = kit::clear_btn(btn_);
  txt_ = kit::clear_text(txt_);
  display_object_container::dispose();
}

}  // namespace vesk::ui::common::align_btn
