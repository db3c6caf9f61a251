/*
 * Builds the tab row from a table that pairs a tab constant with a caption label. create makes the
 * node and then runs construct with the atlas; init makes the tabs, places them, sets them
 * unselected and hands them to the base class.
 */
#include "contents/ranking/ui/tab/tab_list.h"

#include "contents/ranking/ui/tab/tab_item.h"
#include "logic/lang/lang_enum.h"
#include "ui/popups/popups_util.h"

namespace vesk::contents::ranking::ui::tab {

using texts = ::vesk::ui::popups::popups_util;
using ::vesk::logic::lang::lang_enum;

std::shared_ptr<tab_list> tab_list::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<tab_list>();
  out->construct(in_atlas);
  return out;
}

void tab_list::init(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  struct tab_row {
    int type;
    uint32_t label;
  };
  // The type gives both the tab's identity and its place, so moving a line in this table does not
  // move the tab on screen.
  const tab_row TABS[] = {{TAB_DUNGEON_STORY, lang_enum::STORY_MODE},
                          {TAB_DUNGEON_INFINITY, lang_enum::INFINITY_MODE_TITLE},
                          {TAB_DUNGEON_INFINITY_TOWER, lang_enum::INFINITY_TOWER},
                          {TAB_REBIRTH_STONE, lang_enum::RANKING_REBIRTH_STONE},
                          {TAB_DUNGEON_TIME_ATTACK, lang_enum::DUNGEON_TIME_ATTACK},
                          {TAB_HALL_OF_FAME, lang_enum::RANKING_FAME}};
  for (const auto& row : TABS) {
    auto tab = tab_item::create(static_cast<unsigned>(row.type), in_atlas, texts::text(row.label));
    // Type 0 sits at 0, type 1 at 186 and type 5 at 930. Tabs are 180 wide, which leaves 6 between
    // neighbours.
    tab->set_x(static_cast<float>(GAP * row.type));
    (void)tab->unselect();
    add_item(tab);
  }
}

}  // namespace vesk::contents::ranking::ui::tab
