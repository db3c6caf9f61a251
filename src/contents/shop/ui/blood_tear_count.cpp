/*
 * Shows the wallet's blood tear balance in a touchable band. create checks for the background and
 * hands over to build, which makes the button, icon and text, subscribes to the wallet and writes
 * the first balance. From then on each wallet event runs refresh, which reads the balance from the
 * wallet itself, and a touch runs the join declared on the button.
 */
#include "contents/shop/ui/blood_tear_count.h"

#include <algorithm>

#include "common_lib/popup/popup_enums.h"
#include "contents/shop/logic/shop_enum.h"
#include "contents/shop/logic/shop_manager.h"
#include "logic/game/UserCurrency.h"
#include "logic/user/user_data.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture.h"
#include "platform/display/texture_atlas.h"
#include "ui/popup/gpu/declared_join.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::shop::ui {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using wallet = ::vesk::logic::user::user_data;

std::shared_ptr<blood_tear_count> blood_tear_count::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto bg = in_atlas ? in_atlas->get_texture("goods_bg") : nullptr;
  if (!bg) return nullptr;
  // build must follow make_node: shared_from_this works only once a shared_ptr owns the widget.
  auto out = platform::make_node<blood_tear_count>();
  out->build(in_atlas, bg);
  return out;
}

void blood_tear_count::build(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                             const std::shared_ptr<platform::texture>& in_bg) {
  // The callbacks get a weak pointer, since a shared one held by the widget's own button and
  // listener would keep it alive in a cycle.
  std::weak_ptr<blood_tear_count> weak = std::static_pointer_cast<blood_tear_count>(shared_from_this());
  btn_bg_ = kit::init_btn_using_texture(
      this, in_bg, nullptr,
      platform::weak_call(weak, [](blood_tear_count& in_self, const platform::common_event&) { in_self.on_touch(); }));
  texts::fit_placeholder(btn_bg_.get(), in_atlas, WIDTH, HEIGHT);
  if (btn_bg_) ::vesk::ui::popup::gpu::declare_join(*btn_bg_, JOIN);
  auto icon =
      logic::shop_manager::getInstance().get_goods_tex(static_cast<int32_t>(logic::shop_enum::PAY_TYPE_BLOOD_TEAR));
  // The top edge is (44 - 32) / 2 = 6. The scale set below follows the longer side, so a 64x48
  // picture is halved to 32x24 and keeps its proportions; a missing or zero-sized picture skips
  // the division.
  img_icon_ = kit::init_img_using_texture(this, icon, 8, (HEIGHT - ICON_SIZE) / 2);
  // The icon is drawn at the band's height whatever the size of its picture.
  if (img_icon_ && icon && icon->width() > 0 && icon->height() > 0)
    img_icon_->set_scale(static_cast<float>(ICON_SIZE / std::max(icon->width(), icon->height())));
  texts::fit_placeholder(img_icon_.get(), in_atlas, ICON_SIZE, ICON_SIZE);
  // The text spans x 48 to 188, starting 8 px after the icon's 32 px square and ending 12 px
  // before the band's right edge.
  txt_count_ = kit::init_text(this, 48, 0, WIDTH - 60, HEIGHT, 20, 0xFFFFFF, texts::font(), "right", "center");
  wallet_listener_ = platform::listen(
      wallet::getInstance(), wallet::EVENT_REFRESH_BLOOD_TEAR,
      platform::weak_call(weak,
                          [](blood_tear_count& in_self, const platform::common_event&) { (void)in_self.refresh(); }));
  (void)refresh();
}

bool blood_tear_count::refresh() {
  if (!txt_count_) return false;
  // A balance of -5 is written as 0; the wallet's own value is not changed.
  const double count = std::max(0.0, wallet::getInstance().blood_tear());
  kit::set_text(txt_count_.get(), ::vesk::logic::game::UserCurrency::thousandsSeperate(count));
  return true;
}

std::string blood_tear_count::count_text() const { return txt_count_ ? txt_count_->text() : std::string(); }

void blood_tear_count::on_touch() {
  texts::play_click();
  // The name must be the one build declared on this button.
  if (btn_bg_) (void)::vesk::ui::popup::gpu::open_joined(*btn_bg_, JOIN);
}

void blood_tear_count::dispose() {
  if (is_disposed()) return;
  // The subscription ends before the parts are cleared, so no wallet event runs refresh on a
  // half-cleared widget.
  wallet_listener_.reset();
  btn_bg_ = kit::clear_btn(btn_bg_);
  img_icon_ = kit::clear_img(img_icon_, false);
  txt_count_ = kit::clear_text(txt_count_);
  display_object_container::dispose();
}

}  // namespace vesk::contents::shop::ui
