/*
 * Draws a buying button with a caption and a price line under it, and turns a tap into EVENT_CLICK
 * for whoever listens. It does not pay or check a balance: the pay type and cost only feed the
 * price text, and the listener decides what the tap does. set_info changes the price, while
 * set_enabled controls both the look and whether taps get through.
 */
#include "contents/pet/contents/growth/obj/btn_level_up.h"

#include "logic/lang/lang_manager.h"
#include "platform/display/button.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pet::contents::growth::obj {

namespace {

using kit = ui::util::gpu::util;
using ui::popups::popups_util;

// The caption of a pay type beside its price (gold 0, rubies 4, star stones 1, rebirth
// points 3, the star-add items -1).
std::string pay_name(int32_t in_pay_type) {
  // The last branch takes any type not named before it, so 2 would get the same caption as -1.
  const char* key = in_pay_type == 0   ? "GOLD"
                    : in_pay_type == 4 ? "RUBY"
                    : in_pay_type == 1 ? "STAR_STONE"
                    : in_pay_type == 3 ? "REBIRTH_POINT"
                                       : "STAR_ADD_ITEM";
  return vesk::logic::lang::lang_manager::getInstance().get_text_using_str(key);
}

}  // namespace

std::shared_ptr<btn_level_up> btn_level_up::create(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                                   const std::string& in_texture, const std::string& in_caption) {
  auto made = platform::make_node<btn_level_up>();
  made->build(in_atlas, in_texture, in_caption);
  return made;
}

void btn_level_up::build(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::string& in_texture,
                         const std::string& in_caption) {
  std::weak_ptr<display_object> weak = weak_from_this();
  auto tex = in_atlas ? in_atlas->get_texture(in_texture) : nullptr;
  // A missing atlas or texture is replaced by a plain rectangle of the button's size, so the
  // button still has something to draw and tap.
  if (!tex) tex = kit::solid_texture(static_cast<int>(WIDTH), static_cast<int>(HEIGHT), 0x3C7A3C);
  btn_ = kit::init_text_btn(
      this, tex, nullptr, true,
      [weak](const platform::common_event&) {
        auto self = std::static_pointer_cast<btn_level_up>(weak.lock());
        // A tap on a gone, disposed, hidden or disabled button ends here, before the click sound
        // and before the event.
        if (!self || self->is_disposed() || !self->visible() || !self->enabled_) return;
        popups_util::play_click();
        self->dispatch_event(platform::common_event(EVENT_CLICK));
      },
      in_caption, 0, 0, 0, 6, WIDTH, 26, 20, 0xFFFFFF);
  if (btn_) popups_util::fit_placeholder(btn_->btn().get(), in_atlas, WIDTH, HEIGHT);
  txt_cost_ = kit::init_text(this, 0, 34, WIDTH, 24, 17, 0xFFE680, popups_util::font(), "center", "top");
}

// Both fields are set before cost_text reads them, so the currency name and the amount change
// together. The caption stays as it was built.
void btn_level_up::set_info(int32_t in_pay_type, double in_cost) {
  pay_type_ = in_pay_type;
  cost_ = in_cost;
  kit::set_text(txt_cost_.get(), cost_text());
}

std::string btn_level_up::caption() const { return btn_ ? btn_->text() : std::string(); }

// The flag is kept here as well as in the inner button because the tap handler tests it. Half
// opacity applies to the whole control, price line included.
void btn_level_up::set_enabled(bool in_enabled) {
  enabled_ = in_enabled;
  if (btn_) btn_->set_enabled(in_enabled);
  set_alpha(in_enabled ? 1.0f : 0.5f);
}

// The cast drops the fraction, so a cost of 1234.9 is shown from 1234, while cost_ keeps the full
// value.
std::string btn_level_up::cost_text() const {
  return pay_name(pay_type_) + " " + popups_util::thousands(static_cast<long long>(cost_));
}

void btn_level_up::dispose() {
  if (is_disposed()) return;
  btn_ = kit::clear_text_btn(btn_);
  txt_cost_ = kit::clear_text(txt_cost_);
  platform::display_object_container::dispose();
}

}  // namespace vesk::contents::pet::contents::growth::obj
