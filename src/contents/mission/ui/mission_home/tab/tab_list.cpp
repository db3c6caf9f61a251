/*
 * Builds the three tabs of the bar in one pass, each unselected at first and followed by its
 * separator. The daily and mission tabs get a reader that asks their manager for receivable
 * rewards; the completed tab gets none and so has no badge. The separators are kept here, apart
 * from the tabs, because dispose has to clear them itself.
 */
#include "contents/mission/ui/mission_home/tab/tab_list.h"

#include "contents/mission/logic/daily_mission/daily_mission_info_manager.h"
#include "contents/mission/logic/mission/mission_info_manager.h"
#include "contents/mission/ui/mission_home/tab/tab_item.h"
#include "logic/lang/lang_enum.h"
#include "platform/display/image.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::mission::ui::mission_home::tab {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::logic::lang::lang_enum;

std::shared_ptr<tab_list> tab_list::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<tab_list>();
  out->construct(in_atlas);
  return out;
}

void tab_list::init(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  const std::shared_ptr<::vesk::ui::common::tab::tab_btn_abstract> tabs[] = {
      tab_item::create(
          TAB_DAILY_MISSION, in_atlas, texts::text(lang_enum::DAILY_MISSION),
          [] { return logic::daily_mission::daily_mission_info_manager::getInstance().has_enable_receive_reward(); }),
      tab_item::create(TAB_MISSION, in_atlas, texts::text(lang_enum::MISSION),
                       [] { return logic::mission::mission_info_manager::getInstance().has_enable_receive_reward(); }),
      tab_item::create(TAB_MISSION_COMPLETE, in_atlas, texts::text(lang_enum::MISSION_COMPLETE))};
  for (const auto& tab : tabs) {
    // The place follows from the tab's type, not its order in the array: types 0, 1 and 2 stand at
    // 0, 128 and 256. The separators come at 124, 252 and 380, right at each tab's edge.
    const double x = GAP * tab->type();
    tab->set_x(static_cast<float>(x));
    (void)tab->unselect();
    add_item(tab);
    auto line = kit::init_img(this, in_atlas, "tab/tab_line", x + GAP - 4, 8);
    texts::fit_placeholder(line.get(), in_atlas, 2, 34);
    if (line) line->set_touchable(false);
    lines_.push_back(line);
  }
}

void tab_list::dispose() {
  if (is_disposed()) return;
  for (auto& line : lines_) line = kit::clear_img(line);
  lines_.clear();
  tab_list_abstract::dispose();
}

}  // namespace vesk::contents::mission::ui::mission_home::tab
