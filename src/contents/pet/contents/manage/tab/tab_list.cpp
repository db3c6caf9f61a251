/*
 * Fills the management panel's tab bar in one pass, each tab's number serving as its type, its
 * caption key's index and its place in the row.
 */
#include "contents/pet/contents/manage/tab/tab_list.h"

#include "contents/pet/contents/manage/tab/tab_item.h"
#include "logic/lang/lang_manager.h"
#include "platform/display/image.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pet::contents::manage::tab {

std::shared_ptr<tab_list> tab_list::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  return make<tab_list>(in_atlas);
}

void tab_list::init(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto& lang = ::vesk::logic::lang::lang_manager::getInstance();
  const char* keys[] = {"PET_HAVE", "PET_ALL", "PET_DECK", "PET_COMPOSE"};
  for (int t = TAB_HAVE; t <= TAB_COMPOSE; ++t) {
    auto tab = tab_item::create(static_cast<unsigned>(t), in_atlas, lang.get_text_using_str(keys[t]));
    // Tabs start every 154 units, at 0, 154, 308 and 462; the dividers fall in the gaps, at 151,
    // 305 and 459.
    tab->set_x(static_cast<float>(t * (tab_item::WIDTH + 4)));
    add_item(tab);
    // The last tab has nothing to its right, so the loop ends before a divider.
    if (t == TAB_COMPOSE) break;
    (void)add_line(in_atlas, "manage/tab_line", (t + 1) * (tab_item::WIDTH + 4) - 3, 6, tab_item::HEIGHT - 12);
  }
}

}  // namespace vesk::contents::pet::contents::manage::tab
