/*
 * Defines the shop's four sub tabs by giving the shared sub_tab_list base pairs of tab id and
 * caption key, with the base's make doing the construction for create.
 */
#pragma once
// The PvP shop's sub tabs: all goods, the special items, the artifacts and the costumes.
#include <memory>

#include "contents/pvp/ui/pvp_select/obj/sub_tab_list.h"
#include "logic/lang/lang_enum.h"

namespace vesk::contents::pvp::ui::pvp_select::pvp_shop {

class tab_list : public ::vesk::contents::pvp::ui::pvp_select::obj::sub_tab_list {
  using lang = ::vesk::logic::lang::lang_enum;

 public:
  static constexpr int TAB_ALL = 0;
  static constexpr int TAB_SPECIAL_ITEM = 1;
  static constexpr int TAB_ARTIFACT = 2;
  static constexpr int TAB_STYLING = 3;
  static std::shared_ptr<tab_list> create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
    return make<tab_list>(in_atlas);
  }

 protected:
  // Each pair ties an id to its caption, so a new tab needs both a constant above and an entry
  // here.
  tab_list()
      : sub_tab_list({{TAB_ALL, lang::ALL},
                      {TAB_SPECIAL_ITEM, lang::SPECIAL_ITEM},
                      {TAB_ARTIFACT, lang::ARTIFACT_BLOOD},
                      {TAB_STYLING, lang::STYLING}}) {}
};

}  // namespace vesk::contents::pvp::ui::pvp_select::pvp_shop
