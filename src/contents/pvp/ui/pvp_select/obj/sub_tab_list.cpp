/*
 * Creates one unselected button per pair, in the order given.
 */
#include "contents/pvp/ui/pvp_select/obj/sub_tab_list.h"

#include "contents/pvp/ui/pvp_select/obj/sub_tab_item.h"
#include "contents/pvp/ui/pvp_select/pvp_select_util.h"

namespace vesk::contents::pvp::ui::pvp_select::obj {

void sub_tab_list::init(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  double x = 0;
  for (const auto& [type, caption] : tabs_) {
    auto item = sub_tab_item::create(static_cast<unsigned>(type), in_atlas, pvp_select_util::text(caption));
    item->set_x(static_cast<float>(x));
    (void)item->unselect();
    add_item(item);
    // A button is 135 wide, so 140 leaves 5 units between neighbours; three of them end at 2 * 140
    // + 135 = 415.
    x += GAP;
  }
}

}  // namespace vesk::contents::pvp::ui::pvp_select::obj
