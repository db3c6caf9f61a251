#pragma once
// Tutorial 7, in a main-dungeon battle once a rebirth would earn a point: through the
// battle menu to the rebirth menu, whose tap opens the rebirth popup and ends it. It grants
// nothing; the popups stay open for the player.
#include "tutorial/logic/type/feature/type_feature.h"

namespace vesk::tutorial::logic::type::feature {

class type_rebirth : public type_feature {
 public:
  int STEP_START = -1;
  int STEP_FIND_MENU_BTN = -1;
  int STEP_SHOW_MENU_BTN = -1;
  int STEP_MENU_LOADING = -1;
  int STEP_FIND_REBIRTH_MENU = -1;
  int STEP_SHOW_REBIRTH_MENU = -1;
  int STEP_END = -1;

  explicit type_rebirth(ui::tutorial* in_tutorial);
  bool set_step(int in_step, const std::any& in_data) override;

 protected:
  bool set_index() override;
};

}  // namespace vesk::tutorial::logic::type::feature
