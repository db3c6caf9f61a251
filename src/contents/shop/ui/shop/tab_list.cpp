/*
 * Builds the shop's tab bar by walking ORDER: the tab number picks the caption, while the place in
 * ORDER sets the x.
 */
#include "contents/shop/ui/shop/tab_list.h"

#include "contents/shop/ui/shop/tab_item.h"
#include "logic/lang/lang_manager.h"

namespace vesk::contents::shop::ui::shop {

std::shared_ptr<tab_list> tab_list::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<tab_list>();
  out->construct(in_atlas);
  return out;
}

void tab_list::init(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  // Captions by tab number.
  static constexpr const char* CAPTIONS[] = {"PACKAGE",   "STAR_STONE", "SPECIAL_EQUIPMENT", "ITEM",
                                             "BUFF_DOLL", "FREE",       "BLOOD_TEAR"};
  auto& lang = vesk::logic::lang::lang_manager::getInstance();
  int place = 0;
  for (int tab : ORDER) {
    auto btn = tab_item::create(static_cast<unsigned>(tab), in_atlas, lang.get_text_using_str(CAPTIONS[tab]));
    // BLOOD_TEAR is tab 6 but third in ORDER, so it takes CAPTIONS[6] and stands at x = 150 * 2 =
    // 300.
    btn->set_x(static_cast<float>(GAP * place++));
    add_item(btn);
  }
}

}  // namespace vesk::contents::shop::ui::shop
