#include "tutorial/logic/type/feature/type_artifact.h"

#include "logic/lang/lang_enum.h"
#include "tutorial/tutorial_enum.h"

namespace vesk::tutorial::logic::type::feature {

using vesk::logic::lang::lang_enum;

type_artifact::type_artifact(ui::tutorial* in_tutorial)
    : type_feature(tutorial_enum::TYPE_ARTIFACT, in_tutorial, false, "tuto_artifact", "artifact") {
  set_index();
}

bool type_artifact::set_index() {
  return number_steps({&STEP_START,
                       &STEP_FIND_MENU_BTN,
                       &STEP_SHOW_MENU_BTN,
                       &STEP_MENU_LOADING,
                       &STEP_FIND_ARTIFACT_MENU,
                       &STEP_SHOW_ARTIFACT_MENU,
                       &STEP_POPUP_LOADING,
                       &STEP_FIND_SHOP_TAB,
                       &STEP_SHOW_SHOP_TAB,
                       &STEP_FIND_BUY_BTN,
                       &STEP_SHOW_BUY_BTN,
                       &STEP_TALK_HERO,
                       &STEP_FIND_HAVE_TAB,
                       &STEP_SHOW_HAVE_TAB,
                       &STEP_TALK_HERO_2,
                       &STEP_FIND_CLOSE_BTN,
                       &STEP_SHOW_CLOSE_BTN,
                       &STEP_FIND_MENU_CLOSE_BTN,
                       &STEP_SHOW_MENU_CLOSE_BTN,
                       &STEP_END});
}

bool type_artifact::set_step(int in_step, const std::any& in_data) {
  if (!check_step(in_step)) return false;
  if (ask_listed(in_step, {{STEP_FIND_MENU_BTN, tutorial_enum::STATE_FIND_MENU_BTN},
                           {STEP_FIND_ARTIFACT_MENU, tutorial_enum::STATE_FIND_ARTIFACT_MENU},
                           {STEP_FIND_SHOP_TAB, tutorial_enum::STATE_FIND_SHOP_TAB},
                           {STEP_FIND_BUY_BTN, tutorial_enum::STATE_FIND_BUY_BTN},
                           {STEP_FIND_HAVE_TAB, tutorial_enum::STATE_FIND_HAVE_TAB},
                           {STEP_FIND_CLOSE_BTN, tutorial_enum::STATE_FIND_CLOSE_BTN},
                           {STEP_FIND_MENU_CLOSE_BTN, tutorial_enum::STATE_FIND_MENU_CLOSE_BTN}}))
    return true;
  if (say_listed(in_step,
                 {{STEP_TALK_HERO, lang_enum::TUTO_ARTIFACT_2}, {STEP_TALK_HERO_2, lang_enum::TUTO_ARTIFACT_3}}, true))
    return true;
  plain_step(in_step, in_data, {STEP_MENU_LOADING, STEP_POPUP_LOADING},
             {{STEP_SHOW_MENU_BTN, lang_enum::TUTO_ARTIFACT_1}});
  return true;
}

}  // namespace vesk::tutorial::logic::type::feature
