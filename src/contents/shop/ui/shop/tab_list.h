#pragma once
// The shop's tab bar: package, star stone, blood tear, item, special equipment, buff
// doll and free, left to right. The tab number, not the place in the bar, names a tab.
#include <memory>

#include "ui/common/tab/tab_list_abstract.h"

namespace vesk::contents::shop::ui::shop {

class tab_list : public ::vesk::ui::common::tab::tab_list_abstract {
 public:
  static constexpr int TAB_PACKAGE = 0;
  static constexpr int TAB_STAR_STONE = 1;
  static constexpr int TAB_SPECIAL_EQUIPMENT = 2;
  static constexpr int TAB_ITEM = 3;
  static constexpr int TAB_BUFF_DOLL = 4;
  static constexpr int TAB_FREE = 5;
  static constexpr int TAB_BLOOD_TEAR = 6;
  // The bar's order of the tabs.
  static constexpr int ORDER[] = {TAB_PACKAGE,           TAB_STAR_STONE, TAB_BLOOD_TEAR, TAB_ITEM,
                                  TAB_SPECIAL_EQUIPMENT, TAB_BUFF_DOLL,  TAB_FREE};
  static constexpr double GAP = 150;

  static std::shared_ptr<tab_list> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);

 protected:
  tab_list() = default;
  void init(const std::shared_ptr<platform::texture_atlas>& in_atlas) override;
};

}  // namespace vesk::contents::shop::ui::shop
