#include "tutorial/logic/type/feature/type_reinforcement.h"

#include "logic/lang/lang_enum.h"
#include "tutorial/tutorial_enum.h"

namespace vesk::tutorial::logic::type::feature {

using vesk::logic::lang::lang_enum;

type_reinforcement::type_reinforcement(ui::tutorial* in_tutorial)
    : type_feature(tutorial_enum::TYPE_REINFORCEMENT, in_tutorial, false, "tuto_reinforcement", "reinforcement") {
  set_index();
}

bool type_reinforcement::set_index() {
  return number_steps({&STEP_START,
                       &STEP_FIND_HERO,
                       &STEP_SHOW_HERO,
                       &STEP_POPUP_LOADING_2,
                       &STEP_FIND_REINFORCEMENT_TAB,
                       &STEP_SHOW_REINFORCEMENT_TAB,
                       &STEP_TALK_HERO_1,
                       &STEP_FIND_REINFORCEMENT_BTN,
                       &STEP_SHOW_REINFORCEMENT_BTN,
                       &STEP_TALK_HERO_2,
                       &STEP_FIND_CLOSE_BTN,
                       &STEP_SHOW_CLOSE_BTN,
                       &STEP_FIND_PET_MENU,
                       &STEP_SHOW_PET_MENU,
                       &STEP_POPUP_LOADING_3,
                       &STEP_FIND_PET,
                       &STEP_SHOW_PET,
                       &STEP_POPUP_LOADING_4,
                       &STEP_FIND_PET_REINFORCEMENT_TAB,
                       &STEP_SHOW_PET_REINFORCEMENT_TAB,
                       &STEP_FIND_PET_REINFORCEMENT_BTN,
                       &STEP_SHOW_PET_REINFORCEMENT_BTN,
                       &STEP_TALK_HERO_3,
                       &STEP_FIND_PET_CARD_CLOSE_BTN,
                       &STEP_SHOW_PET_CARD_CLOSE_BTN,
                       &STEP_FIND_PET_MANAGE_CLOSE_BTN,
                       &STEP_SHOW_PET_MANAGE_CLOSE_BTN,
                       &STEP_FIND_START_BTN,
                       &STEP_SHOW_START_BTN,
                       &STEP_END});
}

bool type_reinforcement::set_step(int in_step, const std::any& in_data) {
  if (!check_step(in_step)) return false;
  if (ask_listed(in_step, {{STEP_FIND_HERO, tutorial_enum::STATE_FIND_HERO},
                           {STEP_FIND_REINFORCEMENT_TAB, tutorial_enum::STATE_FIND_REINFORCEMENT_TAB},
                           {STEP_FIND_REINFORCEMENT_BTN, tutorial_enum::STATE_FIND_REINFORCEMENT_BTN},
                           {STEP_FIND_CLOSE_BTN, tutorial_enum::STATE_FIND_CLOSE_BTN},
                           {STEP_FIND_PET_MENU, tutorial_enum::STATE_FIND_PET_MENU},
                           {STEP_FIND_PET, tutorial_enum::STATE_FIND_PET_IN_MANAGE},
                           {STEP_FIND_PET_REINFORCEMENT_TAB, tutorial_enum::STATE_FIND_REINFORCEMENT_TAB},
                           {STEP_FIND_PET_REINFORCEMENT_BTN, tutorial_enum::STATE_FIND_REINFORCEMENT_BTN},
                           {STEP_FIND_PET_CARD_CLOSE_BTN, tutorial_enum::STATE_FIND_CLOSE_BTN},
                           {STEP_FIND_PET_MANAGE_CLOSE_BTN, tutorial_enum::STATE_FIND_PET_MANAGE_CLOSE_BTN},
                           {STEP_FIND_START_BTN, tutorial_enum::STATE_FIND_START_BTN}}))
    return true;
  if (say_listed(in_step,
                 {{STEP_TALK_HERO_1, lang_enum::TUTO_REINFORCEMENT_2},
                  {STEP_TALK_HERO_2, lang_enum::TUTO_REINFORCEMENT_3},
                  {STEP_TALK_HERO_3, lang_enum::TUTO_REINFORCEMENT_4}},
                 true))
    return true;
  plain_step(in_step, in_data, {STEP_POPUP_LOADING_2, STEP_POPUP_LOADING_3, STEP_POPUP_LOADING_4},
             {{STEP_SHOW_HERO, lang_enum::TUTO_REINFORCEMENT_1}});
  return true;
}

}  // namespace vesk::tutorial::logic::type::feature
