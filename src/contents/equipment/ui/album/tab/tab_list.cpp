/*
 * Creates the bar and fills it with one tab for each type, in type order from the left.
 */
#include "contents/equipment/ui/album/tab/tab_list.h"

#include "contents/equipment/ui/album/tab/tab_item.h"
#include "contents/equipment/ui/screen_text.h"

namespace vesk::contents::equipment::ui::album::tab {

std::shared_ptr<tab_list> tab_list::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<tab_list>();
  out->construct(in_atlas);
  return out;
}

void tab_list::init(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  if (!in_atlas) return;
  const char* captions[] = {"ALBUM_EQUIPMENT", "EQUIPMENT_ALBUM_INVEN"};
  // The type is at once the tab's identity, its caption index and its place: type 1 stands at x =
  // 190, 10 past the end of the first 180-wide tab.
  for (int type = TAB_OVERVIEW; type <= TAB_INVENTORY; ++type) {
    auto tab = tab_item::create(static_cast<unsigned>(type), in_atlas, screen_text::text(captions[type]));
    tab->set_x(static_cast<float>(GAP * type));
    add_item(tab);
  }
}

}  // namespace vesk::contents::equipment::ui::album::tab
