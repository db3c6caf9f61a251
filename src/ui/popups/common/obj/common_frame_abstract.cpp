/*
 * Builds the parts that the message boxes and notices have in common. init asks for the atlas; a
 * derived init_contents then calls init_frame before init_frame_btn, because the buttons are added
 * to the group that init_frame creates. Derived classes clear their own buttons and then call this
 * dispose.
 */
#include "ui/popups/common/obj/common_frame_abstract.h"

#include "loading/loading_manager.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::popups::common::obj {

using kit = ui::util::gpu::util;

common_frame_abstract::common_frame_abstract(int in_type, bool in_is_auto_remove)
    : popup(in_type, in_is_auto_remove, true, true) {}

common_frame_abstract::~common_frame_abstract() = default;

void common_frame_abstract::init() {
  loading::loading_manager::getInstance().show_circle();
  make_atlas("common_popup", "common_popup/", true);
}

void common_frame_abstract::init_frame(bool in_with_line, title_kind in_title) {
  init_group();
  auto* g = group_.get();
  img_bg_ = popups_util::init_bg(g, atlas_, 425, 440);
  if (in_with_line) {
    // The line fits the gap between the message, which ends at 51 + 308 = 359, and the buttons at
    // 380. Its 385 units from x 20 leave 20 free on the right of the 425 background.
    img_line_ = kit::init_img(g, atlas_, "line", 20, 363);
    popups_util::fit_placeholder(img_line_.get(), atlas_, 385, 2);
  }
  const std::string font = popups_util::font();
  // With none, txt_title_ stays null.
  if (in_title != title_kind::none)
    txt_title_ = kit::init_text(g, 11, 10, 374, 34, 20, 0xFFFFFF, font, "left", "center", in_title == title_kind::html);
  txt_desc_ = kit::init_text(g, 14, 51, 397, 308, 24, 0xFFFFFF, font, "center", "center", true);
}

std::shared_ptr<util::gpu::text_button> common_frame_abstract::init_frame_btn(
    const std::shared_ptr<platform::texture>& in_texture, const std::string& in_caption,
    std::function<void()> in_on_click) {
  if (!in_texture || !group_) return nullptr;
  std::weak_ptr<display_object> weak = weak_from_this();
  auto btn = kit::init_text_btn(
      group_.get(), in_texture, nullptr, true,
      [weak, fn = std::move(in_on_click)](const platform::common_event&) {
        // The lock keeps the popup alive while fn runs, even if fn hides it. Callers pass lambdas
        // that capture a plain this, so fn must not run once the lock fails or the popup is
        // disposed.
        auto self = weak.lock();
        if (self && !self->is_disposed() && fn) fn();
      },
      in_caption, 0, 380, 15, 2, 173, 37, 22, 0xFFFFFF);
  if (btn) popups_util::fit_placeholder(btn->btn().get(), atlas_, 203, 41);
  return btn;
}

std::shared_ptr<platform::texture> common_frame_abstract::frame_texture(const std::string& in_name) const {
  return atlas_ ? atlas_->get_texture(in_name) : nullptr;
}

void common_frame_abstract::dispose() {
  if (is_disposed()) return;
  img_line_ = kit::clear_img(img_line_, false);
  txt_title_ = kit::clear_text(txt_title_);
  txt_desc_ = kit::clear_text(txt_desc_);
  popup::dispose();
}

}  // namespace vesk::ui::popups::common::obj
