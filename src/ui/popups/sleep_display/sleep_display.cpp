/*
 * Covers the screen in black and waits for a double tap. Touches on the cover reach
 * on_touch_cover, which either remembers the tap and brings up the hint or closes the window. show
 * and a single tap share show_hint, whose timer hides the text again. prev_touch_time_ links one
 * tap to the next, and is_closing_ ends the handling of taps.
 */
#include "ui/popups/sleep_display/sleep_display.h"

#include "common_lib/image/image_manager.h"
#include "common_lib/popup/popup_enums.h"
#include "loading/loading_manager.h"
#include "logic/enums.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/util/timeout_obj.h"
#include "platform/display/display_events.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/touch.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::popups::sleep_display {

using logic::enums;
using kit = ui::util::gpu::util;

std::shared_ptr<sleep_display> sleep_display::create() { return platform::make_node<sleep_display>(); }

sleep_display::sleep_display()
    : popup(static_cast<int>(common_lib::popup::popup_enums::POPUP_SLEEP_DISPLAY), true, true, true),
      timeout_obj_(std::make_unique<logic::util::timeout_obj>()) {}

sleep_display::~sleep_display() = default;

void sleep_display::init() {
  loading::loading_manager::getInstance().show_circle();
  // With no atlas of its own to wait for, the contents are built directly.
  init_contents();
}

void sleep_display::init_contents() {
  init_group();
  img_bg_ = kit::init_img_using_texture(group_.get(),
                                        common_lib::image::image_manager::getInstance().get_texture("bg_white"));
  if (img_bg_) {
    img_bg_->set_local_size(static_cast<float>(enums::WIDTH), static_cast<float>(enums::HEIGHT));
    img_bg_->set_color(0x000000);
    img_bg_->set_alpha(1);
    // Taps are listened for on the cover itself, so it must stay touchable or the window could not
    // be closed by tapping.
    img_bg_->set_touchable(true);
    // The handler captures this directly, so its handle has to stay in child_listeners_ and must
    // not outlive the window.
    child_listeners_.push_back(platform::listen(*img_bg_, platform::display_events::TOUCH,
                                                [this](const platform::common_event& in_e) { on_touch_cover(in_e); }));
  }
  txt_desc_ =
      kit::init_text(group_.get(), 0, 100, enums::WIDTH, 100, 24, 0xFFFFFF, popups_util::font(), "center", "center");
  txt_desc_->set_text(logic::lang::lang_manager::getInstance().get_text(logic::lang::lang_enum::SLEEP_DESC));
  txt_desc_->set_visible(false);
  complete_init();
}

bool sleep_display::show(const std::any& in_arg) {
  if (!popup::show(in_arg)) return false;
  show_hint();
  return true;
}

bool sleep_display::is_hint_visible() const { return txt_desc_ && txt_desc_->visible(); }

void sleep_display::show_hint() {
  if (!txt_desc_) return;
  txt_desc_->set_visible(true);
  // The field can be cleared before the timer fires; the weak pointer then makes the callback do
  // nothing.
  std::weak_ptr<platform::text_field> weak = txt_desc_;
  timeout_obj_->set_timeout(
      [weak] {
        if (auto t = weak.lock()) t->set_visible(false);
      },
      HINT_MS);
}

void sleep_display::on_touch_cover(const platform::common_event& in_event) {
  if (is_closing_) return;
  // Only a touch that ended on the cover counts as a tap; other phases give null.
  const platform::touch* t = platform::get_touch(in_event, img_bg_.get(), platform::touch_phase::ended);
  if (!t) return;
  const double now = logic::game::game_manager::getInstance().current_date_time();
  // Zero means no tap yet. Taps at 10000 and 10400 close the window, and a gap of exactly 500 does
  // too. Taps at 10000 and 10600 do not: the second becomes the new first tap, so another at 11000
  // closes it.
  if (prev_touch_time_ == 0 || now - prev_touch_time_ > DOUBLE_TAP_MS) {
    prev_touch_time_ = now;
    show_hint();
    return;
  }
  // Set before hide so that taps arriving while the window goes away cannot start a second hide.
  is_closing_ = true;
  hide(true);
}

void sleep_display::dispose() {
  if (is_disposed()) return;
  txt_desc_ = kit::clear_text(txt_desc_);
  timeout_obj_->clear_timeout();
  prev_touch_time_ = 0;
  popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(
    POPUP_SLEEP_DISPLAY,
    .make = [](int) -> std::shared_ptr<popup::gpu::popup> { return platform::make_node<sleep_display>(); }, .layer = 19,
    .back_key = popup_back_key::never, .holds_pause = false)

}  // namespace vesk::ui::popups::sleep_display
