#pragma once
// Tutorial 8, in a main-dungeon battle while a mission reward can be received: through
// the battle menu to the mission home's missions tab, where the player takes the reward
// of the first row.
#include "tutorial/logic/type/feature/type_feature.h"

namespace vesk::tutorial::logic::type::feature {

class type_mission : public type_feature {
 public:
  int STEP_START = -1;
  int STEP_FIND_MENU_BTN = -1;
  int STEP_SHOW_MENU_BTN = -1;
  int STEP_MENU_LOADING = -1;
  int STEP_FIND_MISSION_MENU = -1;
  int STEP_SHOW_MISSION_MENU = -1;
  int STEP_POPUP_LOADING = -1;
  int STEP_FIND_MISSION_TAB = -1;
  int STEP_SHOW_MISSION_TAB = -1;
  int STEP_FIND_MISSION_RECEIVE_BTN = -1;
  int STEP_SHOW_MISSION_RECEIVE_BTN = -1;
  int STEP_TALK_ZEVI = -1;
  int STEP_FIND_CLOSE_BTN = -1;
  int STEP_SHOW_CLOSE_BTN = -1;
  int STEP_FIND_MENU_CLOSE_BTN = -1;
  int STEP_SHOW_MENU_CLOSE_BTN = -1;
  int STEP_END = -1;

  explicit type_mission(ui::tutorial* in_tutorial);
  bool set_step(int in_step, const std::any& in_data) override;

 protected:
  bool set_index() override;
};

}  // namespace vesk::tutorial::logic::type::feature
