#include "tutorial/logic/type/feature/type_level_up.h"

#include "logic/lang/lang_enum.h"
#include "tutorial/tutorial_enum.h"

namespace vesk::tutorial::logic::type::feature {

using vesk::logic::lang::lang_enum;

type_level_up::type_level_up(ui::tutorial* in_tutorial)
    : type_feature(tutorial_enum::TYPE_LEVEL_UP, in_tutorial, false, "tuto_level_up", "level_up") {
  set_index();
}

bool type_level_up::set_index() {
  return number_steps({&STEP_START, &STEP_FIND_LEVEL_UP_MODE_BTN, &STEP_SHOW_LEVEL_UP_MODE_BTN, &STEP_FIND_HERO_CARD,
                       &STEP_SHOW_HERO_CARD, &STEP_TALK_ZEVI_2, &STEP_END});
}

bool type_level_up::set_step(int in_step, const std::any& in_data) {
  if (!check_step(in_step)) return false;
  if (ask_listed(in_step, {{STEP_FIND_LEVEL_UP_MODE_BTN, tutorial_enum::STATE_FIND_LEVEL_UP_MODE_BTN},
                           {STEP_FIND_HERO_CARD, tutorial_enum::STATE_FIND_HERO_CARD}}))
    return true;
  if (say_listed(in_step, {{STEP_TALK_ZEVI_2, lang_enum::TUTO_LEVELUP_3}}, true)) return true;
  if (in_step == STEP_START) {
    start_step();
    ask(tutorial_enum::STATE_SET_SKILL_MODE);
    next_step(START_DELAY_MS);
    return true;
  }
  plain_step(
      in_step, in_data, {},
      {{STEP_SHOW_LEVEL_UP_MODE_BTN, lang_enum::TUTO_LEVELUP_1}, {STEP_SHOW_HERO_CARD, lang_enum::TUTO_LEVELUP_2}});
  return true;
}

type_tap_dragon::type_tap_dragon(ui::tutorial* in_tutorial)
    : type_feature(tutorial_enum::TYPE_TAP_DRAGON, in_tutorial, false, "tuto_level_up", "level_up") {
  set_index();
}

bool type_tap_dragon::set_index() { return number_steps({&STEP_START, &STEP_TALK_ZEVI_2, &STEP_END}); }

bool type_tap_dragon::set_step(int in_step, const std::any&) {
  if (!check_step(in_step)) return false;
  if (in_step == STEP_START) {
    start_step();
    next_step(START_DELAY_MS);
  } else if (in_step == STEP_TALK_ZEVI_2) {
    say(lang_enum::TUTO_TAP_DRAGON_1, true);
  }
  return true;
}

}  // namespace vesk::tutorial::logic::type::feature
