#pragma once
// One tab of the pet management panel ("manage/tab" in both states), captioned with its
// text; gold while selected, grey otherwise. Owned by tab_list.
#include <cstdint>

#include "contents/pet/contents/tab/pet_tab.h"

namespace vesk::contents::pet::contents::manage::tab {

class tab_item : public contents::tab::pet_tab<tab_item> {
 public:
  static constexpr double WIDTH = 150;
  static constexpr double HEIGHT = 44;
  static constexpr const char* FACE = "manage/tab";
  static constexpr uint32_t COLOR_ON = 0xFFE08A;

 protected:
  using pet_tab::pet_tab;
};

}  // namespace vesk::contents::pet::contents::manage::tab
