/*
 * Shows a currency icon with a cost beside it, and maps pay types to icon textures for other
 * classes too. The tag starts with only an empty cost text; set_info() adds the icon and fills in
 * the number. The tag takes no touches, so it can lie on top of a button without blocking it.
 */
#include "contents/animal/animal_home/obj/price_tag.h"

#include <cmath>

#include "contents/soul_stone/api/soul_stone_wallet.h"
#include "logic/services/registry.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::animal::animal_home::obj {

using kit = vesk::ui::util::gpu::util;
using texts = vesk::ui::popups::popups_util;

// The cost gets what the icon and a 6 px gap leave over: with in_width 130 the text starts at 36
// and is 94 wide.
std::shared_ptr<price_tag> price_tag::create(double in_width, uint32_t in_color) {
  auto tag = platform::make_node<price_tag>();
  tag->txt_cost_ =
      kit::init_text(tag.get(), ICON + 6, 0, in_width - ICON - 6, ICON, 20, in_color, texts::font(), "left", "center");
  tag->set_touchable(false);
  return tag;
}

std::shared_ptr<platform::texture> price_tag::pay_texture(int32_t in_pay_type) {
  switch (in_pay_type) {
    case 1:
      return texts::common_texture("goods/star_stone");
    case 4:
      return texts::common_texture("goods/ruby");
    case 5:
      return vesk::contents::soul_stone::api::wallet().texture();
    case 6:
      return texts::common_texture("reward_icon/star_add_item");
    default:
      return nullptr;
  }
}

bool price_tag::set_info(int32_t in_pay_type, double in_cost) {
  // Refused before anything changes, so the old icon and cost stay together.
  if (in_cost < 0) return false;
  // The icon is rebuilt only when the pay type differs from the last one. The field starts at -1,
  // so a first call with type 1 builds it.
  if (in_pay_type != pay_type_) {
    pay_type_ = in_pay_type;
    img_icon_ = kit::clear_img(img_icon_);
    if (auto tex = pay_texture(in_pay_type)) {
      img_icon_ = kit::init_img_using_texture(this, tex, 0, 0);
      img_icon_->set_width(static_cast<float>(ICON));
      img_icon_->set_height(static_cast<float>(ICON));
    }
  }
  // Rounds to the nearest whole number, halves away from zero: 1234.5 is shown as 1235.
  kit::set_text(txt_cost_.get(), texts::thousands(std::llround(in_cost)));
  return true;
}

void price_tag::dispose() {
  if (is_disposed()) return;
  img_icon_ = kit::clear_img(img_icon_);
  txt_cost_ = kit::clear_text(txt_cost_);
  display_object_container::dispose();
}

}  // namespace vesk::contents::animal::animal_home::obj
