/*
 * Fills in the hooks that blood_tear_tab leaves to the shop: its sub tabs, its row list and a
 * listener that rebuilds the list when pvp_manager reports a purchase. The listener lives from
 * add_event to remove_event or dispose, whichever comes first. Both event methods do their own
 * part only after the base call has returned true.
 */
#include "contents/pvp/ui/pvp_select/pvp_shop/pvp_select_pvp_shop.h"

#include "contents/pvp/logic/pvp_manager.h"
#include "contents/pvp/ui/pvp_select/pvp_shop/list/list.h"
#include "contents/pvp/ui/pvp_select/pvp_shop/tab_list.h"
#include "platform/core/weak_call.h"
#include "ui/common/list_obj.h"

namespace vesk::contents::pvp::ui::pvp_select::pvp_shop {

using ::vesk::contents::pvp::logic::pvp_manager;

std::shared_ptr<pvp_select_pvp_shop> pvp_select_pvp_shop::create(
    int in_type, const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<pvp_select_pvp_shop>(in_type, in_atlas);
  out->construct();
  return out;
}

std::shared_ptr<::vesk::contents::pvp::ui::pvp_select::obj::sub_tab_list> pvp_select_pvp_shop::make_tabs() {
  return tab_list::create(atlas_);
}

std::shared_ptr<::vesk::ui::gpu::list::listh> pvp_select_pvp_shop::make_rows(
    std::shared_ptr<platform::display_object_container> in_viewport) {
  return std::make_shared<list::list>(list_holder().get(), std::move(in_viewport));
}

bool pvp_select_pvp_shop::add_event() {
  if (!blood_tear_tab::add_event()) return false;
  // The callback holds the tab weakly, so listening to the manager does not keep a closed tab
  // alive.
  std::weak_ptr<pvp_select_pvp_shop> weak = std::static_pointer_cast<pvp_select_pvp_shop>(shared_from_this());
  buy_listener_ = platform::listen(
      pvp_manager::getInstance(), pvp_manager::EVENT_BUY,
      platform::weak_call(weak,
                          [](pvp_select_pvp_shop& in_self, const platform::common_event&) { in_self.make_list(); }));
  return true;
}

bool pvp_select_pvp_shop::remove_event() {
  if (!blood_tear_tab::remove_event()) return false;
  buy_listener_.reset();
  return true;
}

void pvp_select_pvp_shop::dispose() {
  if (is_disposed()) return;
  // Dropped before the base is torn down, so no purchase can start a rebuild of a list that is
  // going away.
  buy_listener_.reset();
  blood_tear_tab::dispose();
}

}  // namespace vesk::contents::pvp::ui::pvp_select::pvp_shop
