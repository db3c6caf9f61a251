/*
 * Builds the two answer buttons of a pet question and guards its showing and closing. A derived
 * popup calls init_yes_no once group_ exists, opens through show_filled, and implements on_yes and
 * on_no, which can end in close_once.
 */
#include "contents/pet/contents/yes_no_popup.h"

#include <string>

#include "logic/lang/lang_manager.h"
#include "platform/display/button.h"
#include "platform/display/texture_atlas.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pet::contents {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

namespace {
constexpr double BTN_MARGIN_X = 60;
constexpr double BTN_MARGIN_BOTTOM = 30;
const std::string& word(const char* in_key) {
  return ::vesk::logic::lang::lang_manager::getInstance().get_text_using_str(in_key);
}
}  // namespace

yes_no_popup::yes_no_popup(int in_type, bool in_is_auto_remove) : popup(in_type, in_is_auto_remove, true, true) {}

yes_no_popup::~yes_no_popup() = default;

void yes_no_popup::init_yes_no(double in_width, double in_height) {
  auto* g = group_.get();
  // The popup holds its buttons, so a handler with a strong pointer back would keep both alive
  // forever. With a weak one, a tap after the popup is gone does nothing.
  std::weak_ptr<display_object> weak = weak_from_this();
  auto on = [weak](void (yes_no_popup::*in_fn)()) {
    return [weak, in_fn](const platform::common_event&) {
      // Calling through the member pointer is still virtual, so the derived question's answer
      // runs.
      if (auto self = std::static_pointer_cast<yes_no_popup>(weak.lock())) ((*self).*in_fn)();
    };
  };
  auto yes_tex = atlas_ ? atlas_->get_texture("btn_yes") : nullptr;
  auto no_tex = atlas_ ? atlas_->get_texture("btn_no") : nullptr;
  // In a 500 x 300 popup the buttons sit at y = 300 - 50 - 30 = 220, yes at x 60 to 230 and no at
  // 270 to 440. Below a width of 460 they would overlap.
  const double y = in_height - BTN_H - BTN_MARGIN_BOTTOM;
  btn_yes_ =
      kit::init_text_btn(g, yes_tex ? yes_tex : kit::solid_texture(BTN_W, BTN_H, 0x3C8A4F), nullptr, true,
                         on(&yes_no_popup::on_yes), word("YES"), BTN_MARGIN_X, y, 0, 0, BTN_W, BTN_H, 20, 0xFFFFFF);
  btn_no_ = kit::init_text_btn(g, no_tex ? no_tex : kit::solid_texture(BTN_W, BTN_H, 0x8A3C3C), nullptr, true,
                               on(&yes_no_popup::on_no), word("NO"), in_width - BTN_W - BTN_MARGIN_X, y, 0, 0, BTN_W,
                               BTN_H, 20, 0xFFFFFF);
  for (const auto* btn : {&btn_yes_, &btn_no_})
    if (*btn) texts::fit_placeholder((*btn)->btn().get(), atlas_, BTN_W, BTN_H);
}

bool yes_no_popup::show_filled(const std::any& in_arg) {
  if (!popup::show(in_arg)) return false;
  // The fill comes after the base show has succeeded; if it fails, the popup is taken down without
  // a tween.
  if (!refresh()) {
    hide(false);
    return false;
  }
  return true;
}

void yes_no_popup::close_once() {
  if (did_click_) return;
  // Set before the sound and the hide, so a second tap while the popup closes stops at the check
  // above.
  did_click_ = true;
  texts::play_click();
  (void)::vesk::ui::popup::gpu::popup_manager::getInstance().hide(static_cast<unsigned>(type()));
}

void yes_no_popup::dispose() {
  if (is_disposed()) return;
  btn_yes_ = kit::clear_text_btn(btn_yes_);
  btn_no_ = kit::clear_text_btn(btn_no_);
  popup::dispose();
}

}  // namespace vesk::contents::pet::contents
