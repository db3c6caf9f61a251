#pragma once
// Tutorial 12, in a main-dungeon battle from stage 190 while artifact 0 is not owned:
// through the battle menu to the artifact home's shop, where artifact 0 is bought for
// free, then back to the owned artifacts.
#include "tutorial/logic/type/feature/type_feature.h"

namespace vesk::tutorial::logic::type::feature {

class type_artifact : public type_feature {
 public:
  int STEP_START = -1;
  int STEP_FIND_MENU_BTN = -1;
  int STEP_SHOW_MENU_BTN = -1;
  int STEP_MENU_LOADING = -1;
  int STEP_FIND_ARTIFACT_MENU = -1;
  int STEP_SHOW_ARTIFACT_MENU = -1;
  int STEP_POPUP_LOADING = -1;
  int STEP_FIND_SHOP_TAB = -1;
  int STEP_SHOW_SHOP_TAB = -1;
  int STEP_FIND_BUY_BTN = -1;
  int STEP_SHOW_BUY_BTN = -1;
  int STEP_TALK_HERO = -1;
  int STEP_FIND_HAVE_TAB = -1;
  int STEP_SHOW_HAVE_TAB = -1;
  int STEP_TALK_HERO_2 = -1;
  int STEP_FIND_CLOSE_BTN = -1;
  int STEP_SHOW_CLOSE_BTN = -1;
  int STEP_FIND_MENU_CLOSE_BTN = -1;
  int STEP_SHOW_MENU_CLOSE_BTN = -1;
  int STEP_END = -1;

  explicit type_artifact(ui::tutorial* in_tutorial);
  bool set_step(int in_step, const std::any& in_data) override;

 protected:
  bool set_index() override;
};

}  // namespace vesk::tutorial::logic::type::feature
