/*
 * Fills the bar with the album's tab class, through the create overload that takes pictures and
 * colours.
 */
#include "contents/equipment/ui/album_debug/tab/tab_list.h"

#include "contents/equipment/ui/album/tab/tab_item.h"
#include "contents/equipment/ui/screen_text.h"

namespace vesk::contents::equipment::ui::album_debug::tab {

std::shared_ptr<tab_list> tab_list::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<tab_list>();
  out->construct(in_atlas);
  return out;
}

void tab_list::init(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  const char* captions[] = {"WEAPON", "SHIELD", "RING", "ARMOR"};
  // The type picks the caption and is also what the window passes to the grid as equipment type,
  // so the captions must keep this order. The last tab stands at 3 * 190 = 570.
  for (int type = TAB_WEAPON; type <= TAB_ARMOR; ++type) {
    // Both states use one picture, so the caption colour alone marks the selected tab.
    auto tab = album::tab::tab_item::create(static_cast<unsigned>(type), in_atlas, screen_text::text(captions[type]),
                                            "card/tab_team_h10", "card/tab_team_h10", 0xFFFF00, 0xCCCCCC);
    tab->set_x(static_cast<float>(GAP * type));
    add_item(tab);
  }
}

}  // namespace vesk::contents::equipment::ui::album_debug::tab
