/*
 * Fills the sideways list with the goods of one sub tab: make collects the entries and passes them
 * to fill, while make_item supplies the rows.
 */
#include "contents/pvp/ui/pvp_select/pvp_shop/list/list.h"

#include <vector>

#include "contents/pvp/logic/pvp_manager.h"
#include "contents/pvp/logic/shop_data/pvp_shop_data.h"
#include "contents/pvp/ui/pvp_select/pvp_shop/list/item.h"

namespace vesk::contents::pvp::ui::pvp_select::pvp_shop::list {

std::shared_ptr<::vesk::ui::gpu::list::list_item> list::make_item(
    const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  return std::make_shared<item>(in_atlas, this);
}

bool list::make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any& in_data) {
  const auto* tab = std::any_cast<int>(&in_data);
  auto& pvp = logic::pvp_manager::getInstance();
  std::vector<std::any> entries;
  // Only a plain int names a tab. An empty argument, or TAB_ARTIFACT wrapped as its own enum type,
  // fails the cast and gives 0, all goods.
  for (int32_t index : pvp.shop_list(tab ? *tab : 0))
    if (auto goods = pvp.get_shop_data(index)) entries.emplace_back(goods);
  return fill(in_atlas, entries);
}

}  // namespace vesk::contents::pvp::ui::pvp_select::pvp_shop::list
