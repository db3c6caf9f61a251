/*
 * Shows one picture with two buttons that share a single handler, click_close. init asks for the
 * atlas, init_contents lays out the picture and the buttons, and show records the notice as seen
 * once the base class has agreed to show it. The first tap sets did_click_, so a second tap while
 * the window closes does nothing.
 */
#include "ui/popups/update_notice/update_notice.h"

#include "loading/loading_manager.h"
#include "logic/game/save_data.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/placeholder.h"
#include "platform/display/texture.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::popups::update_notice {

using kit = ui::util::gpu::util;

update_notice::update_notice(int in_type, bool in_is_auto_remove) : popup(in_type, in_is_auto_remove, true, true) {}

void update_notice::init() {
  loading::loading_manager::getInstance().show_circle();
  make_atlas("update_notice", "popups/update_notice/");
}

void update_notice::init_contents() {
  init_group();
  auto* g = group_.get();
  img_bg_ = popups_util::init_bg(g, atlas_, 700, 480);
  // The layout follows the picture's own size and falls back to 700 x 480 when init_bg gives no
  // picture.
  const double w = img_bg_ ? img_bg_->width() : 700;
  const double h = img_bg_ ? img_bg_->height() : 480;
  std::weak_ptr<display_object> weak = weak_from_this();
  auto close = [weak](const platform::common_event&) {
    if (auto self = std::static_pointer_cast<update_notice>(weak.lock())) self->click_close();
  };
  btn_close_ =
      kit::init_btn_using_texture(g, popups_util::common_texture("btn/btn_close3"), nullptr, close, w - 46, -19, true);
  if (auto buy = popups_util::common_texture("btn/btn_buy")) {
    // A stand-in face as wide as its two-line caption.
    if (buy->is_placeholder()) buy = platform::placeholder::make_texture(buy->name(), 200, 64);
    btn_notice_ = kit::init_text_btn(g, buy, nullptr, true, close, "공식카페\n공지 보기", 0, h - 70, 10, 4, 180, 56, 20,
                                     0xFFFFFF);
    // Centred only now, because the width is read from the finished button: 200 wide in a 700-wide
    // window gives x = 250.
    btn_notice_->set_x(static_cast<float>((w - btn_notice_->width()) / 2));
  }
  complete_init();
}

bool update_notice::show(const std::any& in_arg) {
  // A refused show returns here and leaves the saved mark as it was.
  if (!popup::show(in_arg)) return false;
  remove_click_event();
  logic::game::save_data::getInstance().set_did_show_update_notice(true);
  return true;
}

void update_notice::click_close() {
  if (did_click_) return;
  did_click_ = true;
  popups_util::play_click();
  hide(true);
}

void update_notice::dispose() {
  // A second call stops here, so the buttons and the base are cleared once.
  if (is_disposed()) return;
  btn_close_ = kit::clear_btn(btn_close_);
  btn_notice_ = kit::clear_text_btn(btn_notice_);
  popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_UPDATE_NOTICE, .make = make_window<update_notice>, .layer = 7, .atlas_file = "update_notice",
                  .atlas_folder = "popups/update_notice/")

}  // namespace vesk::ui::popups::update_notice
