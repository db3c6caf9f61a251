/*
 * Runs every notice through one fixed order of hooks. show stores the argument, does the base
 * show, centres the button and only then calls on_show; presses go to onClick. A kind overrides
 * the hooks and need not repeat the order.
 */
#include "ui/popups/common/obj/common_notice_abstract.h"

#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::popups::common::obj {

using kit = ui::util::gpu::util;

common_notice_abstract::common_notice_abstract(int in_type, bool in_is_auto_remove, std::string in_desc,
                                               std::string in_btn, std::string in_btn_texture, std::string in_title)
    : common_frame_abstract(in_type, in_is_auto_remove),
      desc_(std::move(in_desc)),
      btn_str_(std::move(in_btn)),
      btn_texture_(std::move(in_btn_texture)),
      title_(std::move(in_title)) {}

common_notice_abstract::~common_notice_abstract() = default;

void common_notice_abstract::init_contents() {
  init_frame(false, title_.empty() ? title_kind::none : title_kind::plain);
  kit::set_text(txt_title_.get(), title_);
  kit::set_text(txt_desc_.get(), desc_);
  btn_ = init_frame_btn(frame_texture(btn_texture_), btn_str_, [this] { onClick(); });
  complete_init();
}

void common_notice_abstract::center_btn() {
  // For a group 425 wide and a button 203 wide, x becomes (425 - 203) / 2 = 111.
  if (btn_) btn_->set_x(static_cast<float>((group_width_ - btn_->width()) / 2));
}

bool common_notice_abstract::show(const std::any& in_arg) {
  // A show without an argument skips the hook, so a kind keeps what an earlier show stored.
  if (in_arg.has_value()) set_arg(in_arg);
  if (!popup::show(in_arg)) return false;
  center_btn();
  on_show();
  return true;
}

void common_notice_abstract::show_desc_or_hide(const std::string& in_text) {
  remove_click_event();
  if (in_text.empty()) {
    hide(false);
    return;
  }
  kit::set_text(txt_desc_.get(), in_text);
}

void common_notice_abstract::close_once() {
  // Shares did_click_ with the kinds' own onClick, so a kind that sets the flag first would make
  // this call do nothing.
  if (did_click_) return;
  did_click_ = true;
  hide(true);
}

void common_notice_abstract::dispose() {
  if (is_disposed()) return;
  btn_ = kit::clear_text_btn(btn_);
  common_frame_abstract::dispose();
}

}  // namespace vesk::ui::popups::common::obj
