/*
 * Creates one tab for each type from TAB_EVENT to TAB_MESSAGE and places them in a row.
 */
#include "contents/event/ui/event_home/tab/tab_list.h"

#include <cstdint>

#include "contents/event/ui/event_home/tab/tab_item.h"
#include "logic/lang/lang_enum.h"
#include "ui/popups/popups_util.h"

namespace vesk::contents::event::ui::event_home::tab {

std::shared_ptr<tab_list> tab_list::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<tab_list>();
  out->construct(in_atlas);
  return out;
}

void tab_list::init(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  using ::vesk::logic::lang::lang_enum;
  // Indexed by tab type, so the order must match the TAB_ constants; a new tab needs its caption
  // at the same position.
  const std::uint32_t captions[] = {lang_enum::EVENT_TAB_EVENT, lang_enum::EVENT_TAB_NOTICE, lang_enum::ATTENDANCE,
                                    lang_enum::MESSAGE_TITLE};
  for (int type = TAB_EVENT; type <= TAB_MESSAGE; ++type) {
    auto tab =
        tab_item::create(static_cast<unsigned>(type), in_atlas, ::vesk::ui::popups::popups_util::text(captions[type]));
    // The tabs stand at 0, 206, 412 and 618, which leaves 6 between tabs 200 wide.
    tab->set_x(static_cast<float>(GAP * type));
    add_item(tab);
  }
}

}  // namespace vesk::contents::event::ui::event_home::tab
