/*
 * Builds the frame and close button for a derived window and runs its show-then-fill step. The
 * derived class calls init_shell from init_contents, and its refresh tells show_refreshed whether
 * there is anything to show. Closing goes through the popup manager by the window's kind.
 */
#include "ui/popups/slot_brief/slot_brief.h"

#include "loading/loading_manager.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::popups::slot_brief {

using kit = util::gpu::util;
using texts = popups_util;

slot_brief::slot_brief(int in_type, bool in_is_auto_remove, double in_width, double in_height, double in_slot,
                       double in_slot_y)
    : popup(in_type, in_is_auto_remove, true, true),
      width_(in_width),
      height_(in_height),
      slot_(in_slot),
      slot_y_(in_slot_y) {}

slot_brief::~slot_brief() = default;

void slot_brief::init() {
  ::vesk::loading::loading_manager::getInstance().show_circle();
  // The contents are built here only when make_atlas answers false.
  if (!make_atlas("ingredient_brief", "contents/ingredient_brief/")) init_contents();
}

void slot_brief::init_shell() {
  init_group();
  auto* g = group_.get();
  img_bg_ = texts::init_bg(g, atlas_, width_, height_);
  // The slot is centred across the window: a width of 400 and a slot of 100 put it at x = 150.
  img_slot_ = texts::init_fitted(g, atlas_, "slot", slot_x(), slot_y_, slot_, slot_);
  std::weak_ptr<slot_brief> weak = self<slot_brief>();
  btn_close_ = kit::init_btn_using_texture(
      g, texts::common_texture("btn/btn_close6_24"), nullptr,
      platform::weak_call(weak, [](slot_brief& in_self, const platform::common_event&) { in_self.on_close(); }),
      width_ - 52, 12, true);
  // Without the picture the button still takes taps over its place.
  if (btn_close_ && btn_close_->width() < 1) {
    btn_close_->set_width(40);
    btn_close_->set_height(40);
  }
}

bool slot_brief::show_refreshed(const std::any& in_arg) {
  if (!popup::show(in_arg)) return false;
  // The window is already shown when refresh runs, so a false answer has to be undone by hiding
  // it.
  if (!refresh()) {
    (void)hide(false);
    return false;
  }
  return true;
}

void slot_brief::on_close() {
  // A second tap, or a call after disposal, does nothing.
  if (did_click_ || is_disposed()) return;
  did_click_ = true;
  texts::play_click();
  ::vesk::ui::popup::gpu::popup_manager::getInstance().hide(static_cast<unsigned>(type()));
}

void slot_brief::dispose_shell() {
  img_slot_ = kit::clear_img(img_slot_, false);
  btn_close_ = kit::clear_btn(btn_close_);
  // Back to the initial -1, so a disposed window no longer reports the last thing shown.
  index_ = -1;
}

}  // namespace vesk::ui::popups::slot_brief
