/*
 * Lists the mission lesson in play order: in through the menu to the reward, then out again by
 * closing the inner window before the battle menu.
 */
#include "tutorial/logic/type/feature/type_mission.h"

#include "logic/lang/lang_enum.h"
#include "tutorial/tutorial_enum.h"

namespace vesk::tutorial::logic::type::feature {

using vesk::logic::lang::lang_enum;

type_mission::type_mission(ui::tutorial* in_tutorial)
    : type_feature(tutorial_enum::TYPE_MISSION, in_tutorial, false, "tuto_mission", "mission") {
  opening();
  guide(tutorial_enum::STATE_FIND_MENU_BTN, lang_enum::TUTO_MISSION_1);
  loading();
  guide(tutorial_enum::STATE_FIND_MISSION_MENU);
  loading();
  // No loading stands between these two guides, so using the tab leads straight to the search for
  // the receive button.
  guide(tutorial_enum::STATE_FIND_MISSION_TAB);
  guide(tutorial_enum::STATE_FIND_MISSION_RECEIVE_BTN);
  talk(lang_enum::TUTO_MISSION_2);
  guide(tutorial_enum::STATE_FIND_CLOSE_BTN);
  guide(tutorial_enum::STATE_FIND_MENU_CLOSE_BTN);
}

}  // namespace vesk::tutorial::logic::type::feature
