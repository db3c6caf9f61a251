/*
 * Fills a shop page's list from the offer of the tab fixed at construction: make collects the
 * entries, and make_item chooses the row class that shows them.
 */
#include "contents/shop/ui/goods_list.h"

#include <vector>

#include "contents/shop/ui/goods_row.h"
#include "contents/shop/ui/goods_rows.h"
#include "contents/shop/ui/shop/tab_list.h"
#include "contents/shop/ui/special_equipment/list/item.h"

namespace vesk::contents::shop::ui {

goods_list::goods_list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport,
                       int32_t in_tab)
    : listh(in_owner, std::move(in_viewport), SPRITES, GAP, START_X), tab_(in_tab) {}

std::shared_ptr<::vesk::ui::gpu::list::list_item> goods_list::make_item(
    const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  // The special equipment tab has its own row class; other tabs share goods_row, which varies its
  // texts and actions by the tab it is given.
  if (tab_ == shop::tab_list::TAB_SPECIAL_EQUIPMENT)
    return std::make_shared<special_equipment::list::item>(in_atlas, this);
  return std::make_shared<goods_row>(in_atlas, this, tab_);
}

bool goods_list::make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any&) {
  std::vector<std::any> entries;
  // Each entry is copied into its std::any, so the rows do not depend on the offer's lifetime.
  for (const auto& row : goods_rows::of_tab(tab_)) entries.emplace_back(row);
  return fill(in_atlas, entries);
}

}  // namespace vesk::contents::shop::ui
