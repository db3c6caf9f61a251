/*
 * Puts a star stone icon and an amount text on a button, hands both back in one struct, and later
 * rewrites or drops them through it. Both are children of the button, so the windows clear the
 * price before they clear the button.
 */
#include "contents/reward_box/ui/obj/star_stone_price.h"

#include "logic/services/registry.h"
#include "logic/services/shop_service.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::reward_box::ui::obj {

namespace {
using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
constexpr int32_t PAY_TYPE_STAR_STONE = 1;
constexpr double ICON = 28;
}  // namespace

star_stone_price star_stone_price::make(platform::display_object_container* in_button, double in_x, double in_y,
                                        double in_amount_width) {
  star_stone_price out;
  if (!in_button) return out;
  auto star = ::vesk::logic::services::shop().get_goods_tex(PAY_TYPE_STAR_STONE);
  // The shop's own texture comes first; the common one stands in when the shop gives none.
  out.icon =
      kit::init_img_using_texture(in_button, star ? star : texts::common_texture("reward_icon/star_stone"), in_x, in_y);
  if (out.icon) {
    out.icon->set_width(ICON);
    out.icon->set_height(ICON);
    out.icon->set_touchable(false);
  }
  // The amount starts 2 right of the icon. On the brief's button, in_x 114 gives 114 + 28 + 2 =
  // 144, and its width of 52 ends at 196 of 200.
  out.amount = kit::init_text(in_button, in_x + ICON + 2, in_y, in_amount_width, ICON, 17, 0xFFFFFF, texts::font(),
                              "left", "center");
  if (out.amount) out.amount->set_touchable(false);
  return out;
}

void star_stone_price::set_amount(double in_amount) const {
  kit::set_text(amount.get(), texts::thousands(static_cast<long long>(in_amount)));
}

void star_stone_price::clear() {
  icon = kit::clear_img(icon);
  amount = kit::clear_text(amount);
}

}  // namespace vesk::contents::reward_box::ui::obj
