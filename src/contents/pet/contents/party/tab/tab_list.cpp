/*
 * Fills the tab bar with one tab per party the party manager counts. The count is read during init
 * alone, so a later change in it does not alter the tabs by itself.
 */
#include "contents/pet/contents/party/tab/tab_list.h"

#include <string>

#include "contents/pet/contents/party/tab/tab_item.h"
#include "logic/lang/lang_manager.h"
#include "obj/pet/logic/party_info/pet_party_info_manager.h"

namespace vesk::contents::pet::contents::party::tab {

std::shared_ptr<tab_list> tab_list::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  return make<tab_list>(in_atlas);
}

void tab_list::init(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto& lang = ::vesk::logic::lang::lang_manager::getInstance();
  const std::string caption = lang.get_text_using_str("PET_TEAM");
  const int count = ::vesk::obj::pet::logic::party_info::pet_party_info_manager::getInstance().count();
  for (int party = 0; party < count; ++party) {
    // The tab's type counts from 0 but its caption from 1: party 2 is captioned with 3 and stands
    // at x = 2 * (110 + 4) = 228.
    auto tab = tab_item::create(static_cast<unsigned>(party), in_atlas,
                                ::vesk::logic::lang::lang_manager::fill(caption, {std::to_string(party + 1)}));
    tab->set_x(static_cast<float>(party * (tab_item::WIDTH + 4)));
    add_item(tab);
  }
}

}  // namespace vesk::contents::pet::contents::party::tab
