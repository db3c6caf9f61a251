/*
 * Puts an icon and a price over a button and passes its press on as an event without data. The
 * button's own caption stays empty; the price lives in a separate text field that set_price()
 * fills, so a new button has no price until its owner sets one. The icon is looked up the same way
 * as for the balance widget, through its pay type.
 */
#include "ui/common/blood_tear/btn_buy.h"

#include <cmath>

#include "logic/services/registry.h"
#include "logic/services/shop_service.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/common/blood_tear/blood_tear_count.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::common::blood_tear {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

std::shared_ptr<btn_buy> btn_buy::create(const std::shared_ptr<platform::texture>& in_texture) {
  auto out = platform::make_node<btn_buy>();
  std::weak_ptr<btn_buy> weak = out;
  // Without a texture a plain 170 by 50 fill is used, so there is still a face to press.
  auto tex = in_texture ? in_texture : kit::solid_texture(static_cast<int>(WIDTH), static_cast<int>(HEIGHT), 0x8A2030);
  out->btn_ = kit::init_text_btn(
      out.get(), tex, nullptr, true,
      platform::weak_call(
          weak, [](btn_buy& in_self, const platform::common_event&) { in_self.dispatch_event_with(EVENT_CLICK); }),
      "", 0, 0, 0, 0, WIDTH, HEIGHT, 18, 0xFFFFFF);
  texts::fit_placeholder(out->btn_->btn().get(), nullptr, WIDTH, HEIGHT);
  auto icon = ::vesk::logic::services::shop().get_goods_tex(blood_tear_count::PAY_TYPE_BLOOD_TEAR);
  if (!icon) icon = texts::common_texture("goods/blood_tear");
  out->img_icon_ = kit::init_img_using_texture(out.get(), icon, 12, 10);
  if (out->img_icon_) {
    // The currency icon at the widget's own size, whatever the picture's.
    out->img_icon_->set_width(32);
    out->img_icon_->set_height(32);
  }
  // The icon and the price lie over the button and are untouchable, so a press on them still
  // reaches it.
  if (out->img_icon_) out->img_icon_->set_touchable(false);
  // The text box starts at 44, where the icon ends (12 + 32), and is 114 wide (170 - 56), which
  // leaves 12 free on the right.
  out->txt_price_ =
      kit::init_text(out.get(), 44, 0, WIDTH - 56, HEIGHT, 20, 0xFFFFFF, texts::font(), "right", "center");
  if (out->txt_price_) out->txt_price_->set_touchable(false);
  return out;
}

void btn_buy::set_price(double in_price) {
  // Rounds to the nearest whole number with halves away from zero, so 99.5 shows as 100 and 99.4
  // as 99; the balance widget rounds down instead.
  kit::set_text(txt_price_.get(), texts::thousands(static_cast<long long>(std::llround(in_price))));
}

void btn_buy::dispose() {
  if (is_disposed()) return;
  btn_ = kit::clear_text_btn(btn_);
  img_icon_ = kit::clear_img(img_icon_);
  txt_price_ = kit::clear_text(txt_price_);
  platform::display_object_container::dispose();
}

}  // namespace vesk::ui::common::blood_tear
