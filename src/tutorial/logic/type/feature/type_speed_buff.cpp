#include "tutorial/logic/type/feature/type_speed_buff.h"

#include "logic/lang/lang_enum.h"
#include "tutorial/tutorial_enum.h"

namespace vesk::tutorial::logic::type::feature {

using vesk::logic::lang::lang_enum;

type_speed_buff::type_speed_buff(ui::tutorial* in_tutorial)
    : type_feature(tutorial_enum::TYPE_SPEED_BUFF, in_tutorial, false, "tuto_speed_buff", "speed_buff") {
  set_index();
}

bool type_speed_buff::set_index() {
  return number_steps({&STEP_START, &STEP_FIND_GAME_SPEED_BTN, &STEP_SHOW_GAME_SPEED_BTN, &STEP_POPUP_LOADING,
                       &STEP_TALK_ZEVI_1, &STEP_SHOW_SPEED_3X_BTN, &STEP_END});
}

bool type_speed_buff::set_step(int in_step, const std::any& in_data) {
  if (!check_step(in_step)) return false;
  if (ask_listed(in_step, {{STEP_FIND_GAME_SPEED_BTN, tutorial_enum::STATE_FIND_GAME_SPEED_BTN}})) return true;
  if (in_step == STEP_TALK_ZEVI_1) {
    // The popup's 3X button, pointed at after the line has been read.
    set_info(in_data);
    say(lang_enum::TUTO_SPEED_2, true);
  } else if (in_step == STEP_SHOW_SPEED_3X_BTN) {
    point(info_);
  } else {
    plain_step(in_step, in_data, {STEP_POPUP_LOADING}, {{STEP_SHOW_GAME_SPEED_BTN, lang_enum::TUTO_SPEED_1}});
  }
  return true;
}

}  // namespace vesk::tutorial::logic::type::feature
