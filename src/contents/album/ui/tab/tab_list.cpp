/*
 * Fills the tab bar with one item per tab type, each with its caption and its place in the row.
 */
#include "contents/album/ui/tab/tab_list.h"

#include <cstdint>

#include "contents/album/ui/tab/tab_item.h"
#include "logic/lang/lang_enum.h"
#include "ui/popups/popups_util.h"

namespace vesk::contents::album::ui::tab {

std::shared_ptr<tab_list> tab_list::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<tab_list>();
  out->construct(in_atlas);
  return out;
}

void tab_list::init(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  using ::vesk::logic::lang::lang_enum;
  // Indexed by tab type, so the order must follow the TAB_ constants from 0 to 2.
  const std::uint32_t captions[] = {lang_enum::EQUIPMENT, lang_enum::PET, lang_enum::MONSTER};
  for (int type = TAB_EQUIPMENT; type <= TAB_MONSTER; ++type) {
    auto tab =
        tab_item::create(static_cast<unsigned>(type), in_atlas, ::vesk::ui::popups::popups_util::text(captions[type]));
    // Type 0 stands at x 0, type 1 at 146 and type 2 at 292.
    tab->set_x(static_cast<float>(GAP * type));
    add_item(tab);
  }
}

}  // namespace vesk::contents::album::ui::tab
