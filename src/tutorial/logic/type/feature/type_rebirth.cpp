#include "tutorial/logic/type/feature/type_rebirth.h"

#include "logic/lang/lang_enum.h"
#include "tutorial/tutorial_enum.h"

namespace vesk::tutorial::logic::type::feature {

using vesk::logic::lang::lang_enum;

type_rebirth::type_rebirth(ui::tutorial* in_tutorial)
    : type_feature(tutorial_enum::TYPE_REBIRTH, in_tutorial, false, "tuto_rebirth", "rebirth") {
  set_index();
}

bool type_rebirth::set_index() {
  return number_steps({&STEP_START, &STEP_FIND_MENU_BTN, &STEP_SHOW_MENU_BTN, &STEP_MENU_LOADING,
                       &STEP_FIND_REBIRTH_MENU, &STEP_SHOW_REBIRTH_MENU, &STEP_END});
}

bool type_rebirth::set_step(int in_step, const std::any& in_data) {
  if (!check_step(in_step)) return false;
  if (ask_listed(in_step, {{STEP_FIND_MENU_BTN, tutorial_enum::STATE_FIND_MENU_BTN},
                           {STEP_FIND_REBIRTH_MENU, tutorial_enum::STATE_FIND_REBIRTH_MENU}}))
    return true;
  plain_step(in_step, in_data, {STEP_MENU_LOADING}, {{STEP_SHOW_MENU_BTN, lang_enum::TUTO_REBIRTH_1}});
  return true;
}

}  // namespace vesk::tutorial::logic::type::feature
