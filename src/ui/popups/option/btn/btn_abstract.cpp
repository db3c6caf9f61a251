/*
 * Builds the options popup's buttons in two steps: the constructor stores the frame name and
 * caption, then make() calls init once the node is under shared ownership, which weak_from_this
 * needs. A tap reaches the kind through the virtual onClick; the frame name is also the key under
 * which a window join is declared and later opened.
 */
#include "ui/popups/option/btn/btn_abstract.h"

#include "logic/game/game_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/popup_service.h"
#include "logic/services/registry.h"
#include "platform/display/button.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/popup/gpu/declared_join.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::popups::option::btn {

using kit = ui::util::gpu::util;

void btn_abstract::init(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  // A kind without a frame gets neither button nor text, so btn() and txt() stay null.
  if (frame_.empty()) return;
  // The handler holds the node weakly, so it does not keep it alive, and a tap after its end does
  // nothing.
  std::weak_ptr<display_object> weak = weak_from_this();
  btn_ = kit::init_btn(
      this, in_atlas, frame_, "",
      [weak](const platform::common_event&) {
        auto self = std::static_pointer_cast<btn_abstract>(weak.lock());
        if (!self) return;
        popups_util::play_click();
        self->onClick();
      },
      0, 0, true);
  // A button that opens a window runs the settings window's join of its frame's name.
  if (btn_ && opens() != NO_WINDOW) ui::popup::gpu::declare_join(*btn_, frame_);
  // Without the art the stand-in box gets the button's nominal size.
  if (btn_ && in_atlas && in_atlas->is_placeholder()) {
    btn_->set_width(caption_on_button_ ? 176 : 90);
    btn_->set_height(caption_on_button_ ? 44 : 90);
  }
  const double bw = btn_ ? btn_->width() : (caption_on_button_ ? 176 : 90);
  const double bh = btn_ ? btn_->height() : (caption_on_button_ ? 44 : 90);
  if (caption_on_button_) {
    txt_ = kit::init_text(this, (bw - 176) / 2, 0, 176, bh, 18, 0xFFFFFF, popups_util::font(), "center", "center");
  } else {
    // The caption box is wider than the icon: at a width of 90 it starts at (90 - 124) / 2 = -17,
    // which keeps it centred.
    txt_ = kit::init_text(this, (bw - 124) / 2, bh + 2, 124, 24, 16, 0xFFFFFF, popups_util::font(), "center", "top");
  }
  kit::set_text(txt_.get(), caption_);
}

void btn_abstract::onClick() {
  if (opens() != NO_WINDOW) ui::popup::gpu::open_joined(*this, frame_);
}

void btn_abstract::dispose() {
  if (is_disposed()) return;
  btn_ = kit::clear_btn(btn_);
  txt_ = kit::clear_text(txt_);
  platform::display_object_container::dispose();
}

void btn_abstract::open_webpage(const std::string& in_url) {
  if (logic::game::game_manager::getInstance().show_webpage(in_url)) return;
  (void)logic::services::popups().show_notice(
      logic::lang::lang_manager::getInstance().get_text_using_str("WEBPAGE_UNAVAILABLE"));
}

}  // namespace vesk::ui::popups::option::btn
