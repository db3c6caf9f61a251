#pragma once
// The developer catalogue's tab bar: weapon, shield, ring and armour, left to right, on
// the picture "card/tab_team_h10", captions yellow when selected and light grey
// otherwise. Owned by the catalogue popup.
#include <memory>

#include "ui/common/tab/tab_list_abstract.h"

namespace vesk::contents::equipment::ui::album_debug::tab {

class tab_list : public ::vesk::ui::common::tab::tab_list_abstract {
 public:
  static constexpr int TAB_WEAPON = 0;
  static constexpr int TAB_SHIELD = 1;
  static constexpr int TAB_RING = 2;
  static constexpr int TAB_ARMOR = 3;
  static constexpr double GAP = 190;
  static std::shared_ptr<tab_list> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);

 protected:
  tab_list() = default;
  void init(const std::shared_ptr<platform::texture_atlas>& in_atlas) override;
};

}  // namespace vesk::contents::equipment::ui::album_debug::tab
