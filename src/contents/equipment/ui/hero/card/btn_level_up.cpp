/*
 * Draws a button with a cost caption and reports taps on it as EVENT_CLICK. The owner sets pay
 * type and cost through set_info, which rewrites the caption; what the tap buys is left to the
 * listener.
 */
#include "contents/equipment/ui/hero/card/btn_level_up.h"

#include "logic/lang/lang_manager.h"
#include "platform/display/button.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::hero::card {

namespace {
using kit = ::vesk::ui::util::gpu::util;
using ::vesk::ui::popups::popups_util;
}  // namespace

std::shared_ptr<btn_level_up> btn_level_up::create(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                                   const std::string& in_texture) {
  auto made = platform::make_node<btn_level_up>();
  made->build(in_atlas, in_texture);
  return made;
}

void btn_level_up::build(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::string& in_texture) {
  // The inner button belongs to this object, so its callback holds it weakly; a strong pointer
  // would form a cycle.
  std::weak_ptr<display_object> weak = weak_from_this();
  auto tex = in_atlas ? in_atlas->get_texture(in_texture) : nullptr;
  // Without the region a plain 200 by 54 rectangle stands in, so the button can still be seen and
  // tapped.
  if (!tex) tex = kit::solid_texture(static_cast<int>(WIDTH), static_cast<int>(HEIGHT), 0x3C7A3C);
  btn_ = kit::init_btn_using_texture(
      this, tex, nullptr,
      [weak](const platform::common_event&) {
        if (auto self = std::static_pointer_cast<btn_level_up>(weak.lock())) self->on_click();
      },
      0, 0, true);
  popups_util::fit_placeholder(btn_.get(), in_atlas, WIDTH, HEIGHT);
  txt_cost_ = kit::init_text(this, 0, 0, WIDTH, HEIGHT, 20, 0xFFE680, popups_util::font(), "center", "center");
  // The caption covers the whole button and would otherwise take the taps meant for it.
  txt_cost_->set_touchable(false);
}

bool btn_level_up::set_info(int32_t in_pay_type, double in_cost) {
  pay_type_ = in_pay_type;
  cost_ = in_cost;
  return kit::set_text(txt_cost_.get(), cost_text());
}

// Every pay type except 3 reads as gold, including the initial -1. The cast drops the fraction, so
// a cost of 1234.9 is shown as 1234.
std::string btn_level_up::cost_text() const {
  const char* key = pay_type_ == PAY_REBIRTH_POINT ? "REBIRTH_POINT" : "GOLD";
  return ::vesk::logic::lang::lang_manager::getInstance().get_text_using_str(key) + " " +
         popups_util::thousands(static_cast<long long>(cost_));
}

void btn_level_up::on_click() {
  if (is_disposed() || !visible()) return;
  popups_util::play_click();
  dispatch_event(platform::common_event(EVENT_CLICK));
}

void btn_level_up::dispose() {
  if (is_disposed()) return;
  btn_ = kit::clear_btn(btn_);
  txt_cost_ = kit::clear_text(txt_cost_);
  platform::display_object_container::dispose();
}

}  // namespace vesk::contents::equipment::ui::hero::card
