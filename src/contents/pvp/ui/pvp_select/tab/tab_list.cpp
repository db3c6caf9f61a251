/*
 * Builds the tab buttons of the PvP window from a small table of type and caption, each one
 * starting unselected.
 */
#include "contents/pvp/ui/pvp_select/tab/tab_list.h"

#include <cstdint>
#include <utility>

#include "contents/pvp/ui/pvp_select/pvp_select_util.h"
#include "contents/pvp/ui/pvp_select/tab/tab_item.h"
#include "logic/lang/lang_enum.h"

namespace vesk::contents::pvp::ui::pvp_select::tab {

std::shared_ptr<tab_list> tab_list::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<tab_list>();
  out->construct(in_atlas);
  return out;
}

void tab_list::init(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  using ::vesk::logic::lang::lang_enum;
  const std::pair<int, uint32_t> tabs[] = {
      {TAB_PVP_NORMAL, lang_enum::PVP_NORMAL}, {TAB_SHOP, lang_enum::PVP_SHOP}, {TAB_RESET, lang_enum::RESET_OBJ}};
  // The position follows the table order, not the type number: with GAP 165 the three tabs land at
  // x 0, 165 and 330, and the missing type 1 leaves no hole.
  double x = 0;
  for (const auto& [type, caption] : tabs) {
    auto item = tab_item::create(static_cast<unsigned>(type), in_atlas, pvp_select_util::text(caption));
    item->set_x(static_cast<float>(x));
    (void)item->unselect();
    add_item(item);
    x += GAP;
  }
}

}  // namespace vesk::contents::pvp::ui::pvp_select::tab
