/*
 * Fills the tab row with one rules tab and one rewards tab, each placed by its type and added
 * unselected, so choosing the first tab is left to the caller.
 */
#include "contents/pvp/ui/pvp_help/tab/tab_list.h"

#include "contents/pvp/ui/pvp_help/tab/tab_item.h"
#include "logic/lang/lang_enum.h"
#include "ui/popups/popups_util.h"

namespace vesk::contents::pvp::ui::pvp_help::tab {

using texts = ::vesk::ui::popups::popups_util;
using ::vesk::logic::lang::lang_enum;

std::shared_ptr<tab_list> tab_list::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<tab_list>();
  out->construct(in_atlas);
  return out;
}

void tab_list::init(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  const std::shared_ptr<::vesk::ui::common::tab::tab_btn_abstract> tabs[] = {
      tab_item::create(TAB_RULE, in_atlas, texts::text(lang_enum::PVP_NORMAL)),
      tab_item::create(TAB_REWARD, in_atlas, texts::text(lang_enum::REWARD))};
  for (const auto& tab : tabs) {
    // The type doubles as the column: 0 lands at x 0 and 1 at 186, 6 past the first tab's 180
    // width.
    tab->set_x(static_cast<float>(GAP * tab->type()));
    (void)tab->unselect();
    add_item(tab);
  }
}

}  // namespace vesk::contents::pvp::ui::pvp_help::tab
