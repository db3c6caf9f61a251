/*
 * Makes one selectable entry from a button with a caption laid over it, and reports presses with
 * the kind it was created for. Whether the entry is the current one is fixed in build(): it
 * decides if the button is enabled and how strong the caption is, so a change of the current kind
 * needs new entries.
 */
#include "ui/common/align_btn/align_list_btn.h"

#include "common_lib/font/font_finder.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/text_field.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::common::align_btn {

using kit = util::gpu::util;

std::shared_ptr<align_list_btn> align_list_btn::create(int in_type, const std::string& in_caption,
                                                       const std::shared_ptr<platform::texture>& in_normal,
                                                       const std::shared_ptr<platform::texture>& in_selected,
                                                       bool in_is_current) {
  auto b = platform::make_node<align_list_btn>(in_type);
  // Building is a separate step because weak_from_this() yields an empty pointer inside a
  // constructor, before a shared_ptr owns the node.
  b->build(in_caption, in_normal, in_selected, in_is_current);
  return b;
}

void align_list_btn::build(const std::string& in_caption, const std::shared_ptr<platform::texture>& in_normal,
                           const std::shared_ptr<platform::texture>& in_selected, bool in_is_current) {
  is_current_ = in_is_current;
  std::weak_ptr<display_object> weak = weak_from_this();
  btn_ = kit::init_btn_using_texture(
      this, in_normal, nullptr,
      platform::weak_call(weak,
                          [this](auto&, const platform::common_event&) { dispatch_event_with(EVENT_CLICK, type_); }),
      0, 0, true);
  if (btn_) {
    btn_->set_scale_when_down(1);
    // Only the current entry is disabled, so the disabled texture doubles as the selected look,
    // and its alpha of 1 keeps it from fading.
    btn_->set_disabled_texture(in_selected);
    btn_->set_alpha_when_disabled(1);
    btn_->set_enabled(!in_is_current);
  }
  txt_ = kit::init_text(this, 0, 0, 102, 54, 18, 0xFFFFFF, common_lib::font::font_finder::getInstance().normal_font(),
                        "center", "center");
  if (txt_) {
    // The caption covers the button, so it must let touches through or presses would not reach the
    // button.
    txt_->set_touchable(false);
    txt_->set_text(in_caption);
    txt_->set_alpha(in_is_current ? CURRENT_CAPTION_ALPHA : 1.0f);
  }
}

void align_list_btn::dispose() {
  if (is_disposed()) return;
  // The members take what the clear helpers return, and the base class is disposed last.
  btn_ = kit::clear_btn(btn_);
  txt_ = kit::clear_text(txt_);
  display_object_container::dispose();
}

}  // namespace vesk::ui::common::align_btn
