#pragma once
// One party tab of the party panel ("card/tab_team_h10" in both states), captioned with
// the party's number; cyan while selected, grey otherwise. Owned by tab_list.
#include <cstdint>

#include "contents/pet/contents/tab/pet_tab.h"

namespace vesk::contents::pet::contents::party::tab {

class tab_item : public contents::tab::pet_tab<tab_item> {
 public:
  static constexpr double WIDTH = 110;
  static constexpr double HEIGHT = 40;
  static constexpr const char* FACE = "card/tab_team_h10";
  static constexpr uint32_t COLOR_ON = 0x00FFFF;

 protected:
  using pet_tab::pet_tab;
};

}  // namespace vesk::contents::pet::contents::party::tab
