/*
 * Builds the tab bar by creating one tab_item per tab type, in ascending type order, each with its
 * caption and horizontal position.
 */
#include "contents/dungeon/ui/dungeon_select/tab_list.h"

#include "contents/dungeon/ui/dungeon_select/dungeon_select_util.h"
#include "contents/dungeon/ui/dungeon_select/tab_item.h"
#include "logic/lang/lang_enum.h"

namespace vesk::contents::dungeon::ui::dungeon_select {

std::shared_ptr<tab_list> tab_list::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<tab_list>();
  out->construct(in_atlas);
  return out;
}

void tab_list::init(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  using ::vesk::logic::lang::lang_enum;
  // Indexed by tab type, so the order must match the TAB_ constants: entry 2 is the caption of
  // TAB_SPECIAL_DUNGEON.
  const std::uint32_t captions[] = {lang_enum::INFINITY_TOWER, lang_enum::DUNGEON, lang_enum::SPECIAL_DUNGEON,
                                    lang_enum::EXPEDITION};
  for (int type = TAB_INFINITY_TOWER; type <= TAB_EXPEDITION; ++type) {
    auto tab = tab_item::create(static_cast<unsigned>(type), in_atlas, dungeon_select_util::text(captions[type]));
    // Types 0 to 3 land at x 0, 129, 258 and 387.
    tab->set_x(static_cast<float>(GAP * type));
    add_item(tab);
  }
}

}  // namespace vesk::contents::dungeon::ui::dungeon_select
