/*
 * Ties a pick panel to one equipment type by supplying its window and stopping a pick early when
 * the inventory is full.
 */
#include "contents/shop/ui/pick_shop/equipment/list/contents/contents_abstract.h"

#include "contents/equipment/api/equipment_inventory_grants.h"
#include "contents/shop/ui/pick_shop/equipment/list/contents/window/window.h"

namespace vesk::contents::shop::ui::pick_shop::equipment::list::contents {

std::shared_ptr<obj::window_abstract> contents_abstract::make_window() { return window::window::create(); }

window::window* contents_abstract::pick_window() const { return dynamic_cast<window::window*>(window_base()); }

void contents_abstract::onPick() {
  if (::vesk::contents::equipment::api::inventory_grants().check_inventory_max(true)) return;
  pick_panel::onPick();
}

bool contents_abstract::set_window() {
  auto* w = pick_window();
  // False both before a window exists, when the cast gives null, and when the window refuses the
  // type.
  return w && w->set_info(equipment_type_);
}

}  // namespace vesk::contents::shop::ui::pick_shop::equipment::list::contents
