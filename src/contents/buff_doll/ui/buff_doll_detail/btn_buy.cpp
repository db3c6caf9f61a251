/*
 * Layers a currency icon and a price over a button texture and forwards taps to a callback given
 * at creation. The owner calls set_info as often as the price changes; the icon is rebuilt just
 * when the pay type differs from the last one, while the price text is written every time.
 */
#include "contents/buff_doll/ui/buff_doll_detail/btn_buy.h"

#include <cmath>
#include <string>

#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::buff_doll::ui::buff_doll_detail {

using kit = vesk::ui::util::gpu::util;
using texts = vesk::ui::popups::popups_util;

namespace {
constexpr double WIDTH = 220;
constexpr double HEIGHT = 60;
constexpr double ICON = 34;

struct currency_look {
  int32_t pay_type;
  const char* icon;
  uint32_t color;
  double icon_x;
};
// One row for each pay type with a look. A type without a row, such as 2, gets no icon and leaves
// the text colour as it was.
constexpr currency_look LOOKS[] = {
    {0, "goods/gold", 0xFFCC00, 50},
    {1, "goods/star_stone", 0x00CCCC, 50},
    {3, "goods/rebirth_point", 0xFFCC00, 50},
    {4, "goods/ruby", 0xFFCC00, 40},
};
}  // namespace

// Creation and init are separate steps because init adds children to the node, which has to exist
// first.
std::shared_ptr<btn_buy> btn_buy::create(const std::shared_ptr<platform::texture>& in_texture,
                                         std::function<void()> in_callback) {
  auto b = platform::make_node<btn_buy>();
  b->init(in_texture, std::move(in_callback));
  return b;
}

void btn_buy::init(const std::shared_ptr<platform::texture>& in_texture, std::function<void()> in_callback) {
  // The callback is called without a check, so it must hold a function: calling an empty
  // std::function throws.
  btn_ = kit::init_btn_using_texture(
      this, in_texture, nullptr, [cb = std::move(in_callback)](const platform::common_event&) { cb(); }, 0, 0, true);
  texts::fit_placeholder(btn_.get(), nullptr, WIDTH, HEIGHT);
  txt_price_ = kit::init_text(this, 95, 10, 110, 40, 22, 0xFFFFFF, texts::font(), "left", "center");
  // The price lies over the button, so it must let touches through to it; the icon is set up the
  // same way.
  if (txt_price_) txt_price_->set_touchable(false);
}

bool btn_buy::set_info(int32_t in_pay_type, double in_cost) {
  if (in_cost < 0) return false;
  // pay_type_ starts at -1, so the first call with a listed type builds its icon. The icon is
  // centred in height: (60 - 34) / 2 = 13.
  if (in_pay_type != pay_type_) {
    pay_type_ = in_pay_type;
    img_icon_ = kit::clear_img(img_icon_);
    for (const auto& look : LOOKS) {
      if (look.pay_type != in_pay_type) continue;
      img_icon_ = kit::init_img_using_texture(this, texts::common_texture(look.icon), look.icon_x, (HEIGHT - ICON) / 2);
      if (img_icon_) {
        // Drawn at the icon size whatever the art's size.
        img_icon_->set_width(static_cast<float>(ICON));
        img_icon_->set_height(static_cast<float>(ICON));
        img_icon_->set_touchable(false);
      }
      if (txt_price_) txt_price_->set_color(look.color);
    }
  }
  // Rounded to a whole number with halves going up, so 1234.5 is shown as 1235 with its separator.
  kit::set_text(txt_price_.get(), texts::thousands(static_cast<long long>(std::llround(in_cost))));
  return true;
}

void btn_buy::dispose() {
  if (is_disposed()) return;
  btn_ = kit::clear_btn(btn_);
  img_icon_ = kit::clear_img(img_icon_);
  txt_price_ = kit::clear_text(txt_price_);
  display_object_container::dispose();
}

}  // namespace vesk::contents::buff_doll::ui::buff_doll_detail
