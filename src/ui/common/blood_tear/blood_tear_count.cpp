/*
 * Shows the user's balance beside an icon and keeps it current by listening to the user data.
 * create() assembles the parts, subscribes and refreshes once, so the first figure does not wait
 * for an event. Touches take a separate path: the background's listener calls on_touch(), which
 * opens the window joined under the stored name. Both subscriptions are held as handles and
 * released in dispose().
 */
#include "ui/common/blood_tear/blood_tear_count.h"

#include <algorithm>
#include <cmath>

#include "logic/services/registry.h"
#include "logic/services/shop_service.h"
#include "logic/user/user_data.h"
#include "platform/core/weak_call.h"
#include "platform/display/display_events.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/popup/gpu/declared_join.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::common::blood_tear {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::logic::user::user_data;

std::shared_ptr<blood_tear_count> blood_tear_count::create(const std::shared_ptr<platform::texture>& in_bg,
                                                           std::string in_join) {
  auto out = platform::make_node<blood_tear_count>();
  // Set before the background is made, since declare_join() reads it below and on_touch() later
  // uses the same name.
  out->join_ = std::move(in_join);
  std::weak_ptr<blood_tear_count> weak = out;
  if (in_bg) {
    out->img_bg_ = kit::init_img_using_texture(out.get(), in_bg);
    texts::fit_placeholder(out->img_bg_.get(), nullptr, WIDTH, HEIGHT);
    out->img_bg_->set_touchable(true);
    ::vesk::ui::popup::gpu::declare_join(*out->img_bg_, out->join_);
    out->touch_listener_ =
        platform::listen(*out->img_bg_, platform::display_events::TOUCH,
                         platform::weak_call(weak, [](blood_tear_count& in_self, const platform::common_event& in_e) {
                           // Other touch phases are ignored; only a touch ending on the background
                           // counts.
                           if (kit::is_touch_end(in_e, in_self.img_bg_.get())) (void)in_self.on_touch();
                         }));
  }
  auto icon = ::vesk::logic::services::shop().get_goods_tex(PAY_TYPE_BLOOD_TEAR);
  // The shop's picture comes first; the common texture stands in when the shop has none.
  if (!icon) icon = texts::common_texture("goods/blood_tear");
  out->img_icon_ = kit::init_img_using_texture(out.get(), icon, 8, 6);
  if (out->img_icon_) {
    // The currency icon at the widget's own size, whatever the picture's.
    out->img_icon_->set_width(32);
    out->img_icon_->set_height(32);
  }
  if (out->img_icon_) out->img_icon_->set_touchable(false);
  // The icon ends at x 40 (8 + 32); the text box starts at 44 and is 164 wide (220 - 56), so it
  // ends at 208, 12 short of the right edge.
  out->txt_count_ =
      kit::init_text(out.get(), 44, 0, WIDTH - 56, HEIGHT, 20, 0xFFFFFF, texts::font(), "right", "center");
  if (out->txt_count_) out->txt_count_->set_touchable(false);
  // The user data is a shared instance that does not belong to this widget, so the subscription
  // has to be dropped in dispose().
  out->wallet_listener_ = platform::listen(
      user_data::getInstance(), user_data::EVENT_REFRESH_BLOOD_TEAR,
      platform::weak_call(weak,
                          [](blood_tear_count& in_self, const platform::common_event&) { (void)in_self.refresh(); }));
  out->did_add_event_ = true;
  (void)out->refresh();
  return out;
}

bool blood_tear_count::refresh() {
  // Returns false when there is no label to write to or the widget is already disposed.
  if (!txt_count_ || is_disposed()) return false;
  // The balance is clamped and then rounded down, so 1234.9 shows as 1,234 and a fraction is not
  // counted as a whole unit.
  const double balance = std::max(0.0, user_data::getInstance().blood_tear());
  return kit::set_text(txt_count_.get(), texts::thousands(static_cast<long long>(std::floor(balance))));
}

bool blood_tear_count::on_touch() {
  // Without a background nothing was joined, so there is nothing to open.
  if (!img_bg_) return false;
  return ::vesk::ui::popup::gpu::open_joined(*img_bg_, join_);
}

void blood_tear_count::dispose() {
  if (is_disposed()) return;
  // The listeners go first, so that no balance change or touch arrives while the parts are being
  // cleared.
  wallet_listener_.reset();
  touch_listener_.reset();
  did_add_event_ = false;
  img_bg_ = kit::clear_img(img_bg_);
  img_icon_ = kit::clear_img(img_icon_);
  txt_count_ = kit::clear_text(txt_count_);
  platform::display_object_container::dispose();
}

}  // namespace vesk::ui::common::blood_tear
