#include "tutorial/logic/type/feature/type_mission.h"

#include "logic/lang/lang_enum.h"
#include "tutorial/tutorial_enum.h"

namespace vesk::tutorial::logic::type::feature {

using vesk::logic::lang::lang_enum;

type_mission::type_mission(ui::tutorial* in_tutorial)
    : type_feature(tutorial_enum::TYPE_MISSION, in_tutorial, false, "tuto_mission", "mission") {
  set_index();
}

bool type_mission::set_index() {
  return number_steps({&STEP_START, &STEP_FIND_MENU_BTN, &STEP_SHOW_MENU_BTN, &STEP_MENU_LOADING,
                       &STEP_FIND_MISSION_MENU, &STEP_SHOW_MISSION_MENU, &STEP_POPUP_LOADING, &STEP_FIND_MISSION_TAB,
                       &STEP_SHOW_MISSION_TAB, &STEP_FIND_MISSION_RECEIVE_BTN, &STEP_SHOW_MISSION_RECEIVE_BTN,
                       &STEP_TALK_ZEVI, &STEP_FIND_CLOSE_BTN, &STEP_SHOW_CLOSE_BTN, &STEP_FIND_MENU_CLOSE_BTN,
                       &STEP_SHOW_MENU_CLOSE_BTN, &STEP_END});
}

bool type_mission::set_step(int in_step, const std::any& in_data) {
  if (!check_step(in_step)) return false;
  if (ask_listed(in_step, {{STEP_FIND_MENU_BTN, tutorial_enum::STATE_FIND_MENU_BTN},
                           {STEP_FIND_MISSION_MENU, tutorial_enum::STATE_FIND_MISSION_MENU},
                           {STEP_FIND_MISSION_TAB, tutorial_enum::STATE_FIND_MISSION_TAB},
                           {STEP_FIND_MISSION_RECEIVE_BTN, tutorial_enum::STATE_FIND_MISSION_RECEIVE_BTN},
                           {STEP_FIND_CLOSE_BTN, tutorial_enum::STATE_FIND_CLOSE_BTN},
                           {STEP_FIND_MENU_CLOSE_BTN, tutorial_enum::STATE_FIND_MENU_CLOSE_BTN}}))
    return true;
  if (say_listed(in_step, {{STEP_TALK_ZEVI, lang_enum::TUTO_MISSION_2}}, true)) return true;
  plain_step(in_step, in_data, {STEP_MENU_LOADING, STEP_POPUP_LOADING},
             {{STEP_SHOW_MENU_BTN, lang_enum::TUTO_MISSION_1}});
  return true;
}

}  // namespace vesk::tutorial::logic::type::feature
