/*
 * Shows a message box with one action button and a separate close button. show copies the texts
 * and the callback out of its argument and writes them into the fields that init_contents built.
 * Both buttons end in a hide and share did_click_, but only the action button runs the callback.
 */
#include "ui/popups/common_confirm/common_confirm.h"

#include "logic/lang/lang_enum.h"
#include "platform/display/button.h"
#include "platform/display/text_field.h"
#include "ui/popup/gpu/common_confirm_data.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::popups::common_confirm {

using kit = ui::util::gpu::util;

common_confirm::common_confirm(int in_type, bool in_is_auto_remove)
    : common_frame_abstract(in_type, in_is_auto_remove) {}

common_confirm::~common_confirm() = default;

void common_confirm::init_contents() {
  init_frame(true, title_kind::html);
  std::weak_ptr<display_object> weak = weak_from_this();
  btn_close_ = kit::init_btn_using_texture(
      group_.get(), popups_util::common_texture("btn/btn_close6_24"), nullptr,
      [weak](const platform::common_event&) {
        // The weak pointer avoids a cycle through the popup's own button, and the lock holds the
        // popup while click_close runs.
        if (auto self = std::static_pointer_cast<common_confirm>(weak.lock())) self->click_close();
      },
      364, -19, true);
  btn_action_ = init_frame_btn(frame_texture("btn_yes"), popups_util::text(logic::lang::lang_enum::CONFIRM),
                               [this] { click_action(); });
  complete_init();
}

void common_confirm::complete_init() {
  popup::complete_init();
  // init_frame_btn leaves the button at x 0, so it is centred here.
  if (btn_action_) btn_action_->set_x(static_cast<float>((group_width_ - btn_action_->width()) / 2));
}

bool common_confirm::show(const std::any& in_arg) {
  // The pointer form of any_cast gives null for an empty or foreign argument instead of throwing;
  // such a show keeps the texts and callback of the one before.
  if (const auto* d = std::any_cast<ui::popup::gpu::common_confirm_data>(&in_arg)) {
    title_ = d->title;
    str_btn_ = d->btn_str;
    desc_ = d->desc;
    callback_ = d->callback;
  }
  if (!popup::show(in_arg)) return false;
  remove_click_event();
  // Replaces the default caption from the build, even when the given one is empty.
  if (btn_action_) btn_action_->set_text(str_btn_);
  kit::set_text(txt_title_.get(), title_);
  kit::set_text(txt_desc_.get(), desc_);
  return true;
}

void common_confirm::click_action() {
  if (did_click_) return;
  // The callback may drop the last outside reference to this box, and the lines after it still use
  // members.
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
  // Releases whatever the callback captured, even if the box object itself lives on.
  callback_ = nullptr;
  btn_action_ = kit::clear_text_btn(btn_action_);
  btn_close_ = kit::clear_btn(btn_close_);
  common_frame_abstract::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_COMMON_CONFIRM, .make = make_window<common_confirm>, .layer = 16, .atlas_file = "common_popup",
                  .atlas_folder = "common_popup/", .atlas_use_base_url = true, .back_key = popup_back_key::when_asked)

}  // namespace vesk::ui::popups::common_confirm
