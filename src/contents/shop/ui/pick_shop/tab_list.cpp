/*
 * Fills the tab bar from a fixed table, one button per entry, with its caption looked up in the
 * language data when the bar is built. An entry's type serves as both the button's identity and
 * its place in the bar.
 */
#include "contents/shop/ui/pick_shop/tab_list.h"

#include "contents/shop/ui/pick_shop/tab_item.h"
#include "logic/lang/lang_manager.h"

namespace vesk::contents::shop::ui::pick_shop {

std::shared_ptr<tab_list> tab_list::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<tab_list>();
  out->construct(in_atlas);
  return out;
}

void tab_list::init(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  struct tab {
    int type;
    const char* caption;
    uint32_t color;
    bool outline;
  };
  static constexpr tab TABS[] = {{TAB_EQUIPMENT, "EQUIPMENT_PICK", 0xFFFFFF, false},
                                 {TAB_PET, "PET_PICK", 0xFFFFFF, false},
                                 {TAB_EQUIPMENT_RING_PET, "RING_PET_PICK", RING_PET_COLOR, true}};
  auto& lang = vesk::logic::lang::lang_manager::getInstance();
  for (const auto& t : TABS) {
    auto btn = tab_item::create(static_cast<unsigned>(t.type), in_atlas, lang.get_text_using_str(t.caption), t.color,
                                t.outline);
    // Types 0, 1 and 2 land at x = 0, 160 and 320; with tabs 156 wide, 4 px stay free between
    // neighbours.
    btn->set_x(static_cast<float>(GAP * t.type));
    add_item(btn);
  }
}

}  // namespace vesk::contents::shop::ui::pick_shop
