/*
 * Adds live updates and a tap action to the plain goods counter. The wallet's REFRESH event leads
 * to refresh(), which reads the count back from the same wallet through count(). A touch that ends
 * on the background opens the window joined under JOIN. Both listener handles are members, so the
 * subscriptions last until dispose() resets them.
 */
#include "contents/animal/animal_home/obj/soul_stone_count.h"

#include "common_lib/event/hub_event.h"
#include "contents/soul_stone/api/soul_stone_wallet.h"
#include "logic/services/registry.h"
#include "platform/core/weak_call.h"
#include "platform/display/display_events.h"
#include "platform/display/image.h"
#include "ui/popup/gpu/declared_join.h"
#include "ui/popup/gpu/popup.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::animal::animal_home::obj {

using kit = vesk::ui::util::gpu::util;

std::shared_ptr<soul_stone_count> soul_stone_count::create(const std::shared_ptr<platform::texture>& in_bg) {
  auto out = platform::make_node<soul_stone_count>();
  out->build(in_bg);
  out->store_listener_ = common_lib::event::listen_to(
      vesk::contents::soul_stone::api::wallet().events(), vesk::contents::soul_stone::api::REFRESH,
      platform::weak_call(out, [](soul_stone_count& in_self, const auto&) { (void)in_self.refresh(); }));
  // Listens on the background image, so build() must have run first. The icon and the count are
  // untouchable, which leaves the background to take taps over the whole counter.
  out->touch_listener_ =
      platform::listen(*out->img_bg_, platform::display_events::TOUCH,
                       platform::weak_call(out, [](soul_stone_count& in_self, const platform::common_event& in_e) {
                         if (kit::is_touch_end(in_e, in_self.img_bg_.get()))
                           (void)vesk::ui::popup::gpu::open_joined(in_self, JOIN);
                       }));
  // Declares the name that the touch handler passes to open_joined(); the two must stay the same.
  vesk::ui::popup::gpu::declare_join(*out, JOIN);
  (void)out->refresh();
  return out;
}

std::shared_ptr<platform::texture> soul_stone_count::icon() const {
  return vesk::contents::soul_stone::api::wallet().texture();
}

long long soul_stone_count::count() const { return vesk::contents::soul_stone::api::wallet().count(SOUL_STONE_TYPE); }

void soul_stone_count::dispose() {
  if (is_disposed()) return;
  // Both handles go before the base clears the background and the text, so no event can reach a
  // counter that has lost its parts.
  store_listener_.reset();
  touch_listener_.reset();
  goods_count::dispose();
}

}  // namespace vesk::contents::animal::animal_home::obj
