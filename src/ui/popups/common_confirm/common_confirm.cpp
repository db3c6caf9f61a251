#include "ui/popups/common_confirm/common_confirm.h"

#include "loading/loading_manager.h"
#include "logic/lang/lang_enum.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/popup/gpu/common_confirm_data.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::popups::common_confirm {

using kit = ui::util::gpu::util;

common_confirm::common_confirm(int in_type, bool in_is_auto_remove) : popup(in_type, in_is_auto_remove, true, true) {}

common_confirm::~common_confirm() = default;

void common_confirm::init() {
  loading::loading_manager::getInstance().show_circle();
  make_atlas("common_popup", "common_popup/", true);
}

void common_confirm::init_contents() {
  init_group();
  auto* g = group_.get();
  img_bg_ = popups_util::init_bg(g, atlas_, 425, 440);
  img_line_ = kit::init_img(g, atlas_, "line", 20, 363);
  popups_util::fit_placeholder(img_line_.get(), atlas_, 385, 2);
  const std::string font = popups_util::font();
  txt_title_ = kit::init_text(g, 11, 10, 374, 34, 20, 0xFFFFFF, font, "left", "center", true);
  txt_desc_ = kit::init_text(g, 14, 51, 397, 308, 24, 0xFFFFFF, font, "center", "center", true);
  std::weak_ptr<display_object> weak = weak_from_this();
  btn_close_ = kit::init_btn_using_texture(
      g, popups_util::common_texture("btn/btn_close6_24"), nullptr,
      [weak](const platform::common_event&) {
        if (auto self = std::static_pointer_cast<common_confirm>(weak.lock())) self->click_close();
      },
      364, -19, true);
  if (auto yes = atlas_ ? atlas_->get_texture("btn_yes") : nullptr) {
    btn_action_ = kit::init_text_btn(
        g, yes, nullptr, true,
        [weak](const platform::common_event&) {
          if (auto self = std::static_pointer_cast<common_confirm>(weak.lock())) self->click_action();
        },
        popups_util::text(logic::lang::lang_enum::CONFIRM), 0, 380, 15, 2, 173, 37, 22, 0xFFFFFF);
    if (btn_action_) popups_util::fit_placeholder(btn_action_->btn().get(), atlas_, 203, 41);
  }
  complete_init();
}

void common_confirm::complete_init() {
  popup::complete_init();
  if (btn_action_) btn_action_->set_x(static_cast<float>((group_width_ - btn_action_->width()) / 2));
}

bool common_confirm::show(const std::any& in_arg) {
  if (const auto* d = std::any_cast<ui::popup::gpu::common_confirm_data>(&in_arg)) {
    title_ = d->title;
    str_btn_ = d->btn_str;
    desc_ = d->desc;
    callback_ = d->callback;
  }
  if (!popup::show(in_arg)) return false;
  remove_click_event();
  if (btn_action_) btn_action_->set_text(str_btn_);
  kit::set_text(txt_title_.get(), title_);
  kit::set_text(txt_desc_.get(), desc_);
  return true;
}

void common_confirm::click_action() {
  if (did_click_) return;
  auto keep = shared_from_this();
  // The callback runs first: what it opens shows while this box fades out.
  if (auto fn = callback_) fn();
  did_click_ = true;
  popups_util::play_click();
  hide(true);
}

void common_confirm::click_close() {
  if (did_click_) return;
  did_click_ = true;
  popups_util::play_click();
  hide(true);
}

void common_confirm::dispose() {
  if (is_disposed()) return;
  callback_ = nullptr;
  btn_action_ = kit::clear_text_btn(btn_action_);
  btn_close_ = kit::clear_btn(btn_close_);
  img_line_ = kit::clear_img(img_line_, false);
  txt_title_ = kit::clear_text(txt_title_);
  txt_desc_ = kit::clear_text(txt_desc_);
  popup::dispose();
}

}  // namespace vesk::ui::popups::common_confirm
