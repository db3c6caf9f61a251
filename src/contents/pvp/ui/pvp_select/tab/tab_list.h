#pragma once
// The PvP window's tab bar: the arena, the PvP shop and the reset items, left to right.
// The PvP tower's kind has no button, so its part is never shown. Owned by the window.
#include <memory>

#include "ui/common/tab/tab_list_abstract.h"

namespace vesk::contents::pvp::ui::pvp_select::tab {

class tab_list : public ::vesk::ui::common::tab::tab_list_abstract {
 public:
  static constexpr int TAB_PVP_NORMAL = 0;
  static constexpr int TAB_PVP_TOWER = 1;
  static constexpr int TAB_SHOP = 2;
  static constexpr int TAB_RESET = 3;
  static constexpr double GAP = 165;
  static std::shared_ptr<tab_list> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);

 protected:
  tab_list() = default;
  void init(const std::shared_ptr<platform::texture_atlas>& in_atlas) override;
};

}  // namespace vesk::contents::pvp::ui::pvp_select::tab
