/*
 * Plays one remark as a short script: step 0 reports the start and asks for the advance after 1500
 * ms, step 1 shows the onlooker's line on the right side, and STEP_END, numbered 2, is refused by
 * set_step. end() runs the base's closing work before it reports completion.
 */
#include "tutorial/logic/type/story/type_trial_3rd_start.h"

#include "logic/lang/lang_enum.h"
#include "tutorial/tutorial_enum.h"
#include "tutorial/tutorial_manager.h"

namespace vesk::tutorial::logic::type::story {

using vesk::logic::lang::lang_enum;

type_trial_3rd_start::type_trial_3rd_start(ui::tutorial* in_tutorial)
    : type_story(tutorial_enum::TYPE_TRIAL_3RD_START, in_tutorial) {
  set_index();
}

bool type_trial_3rd_start::set_index() { return number_steps({&STEP_START, &STEP_TALK_ONLOOKER, &STEP_END}); }

bool type_trial_3rd_start::set_step(int in_step, const std::any& in_data) {
  if (in_step < 0 || in_step >= STEP_END) return false;
  keep_rect(in_data);
  if (in_step == STEP_START) {
    report("start");
    next_step(1500);
  } else if (in_step == STEP_TALK_ONLOOKER) {
    talk_onlooker(lang_enum::STORY_TRIAL_3RD_1, SIDE_RIGHT);
  }
  return true;
}

bool type_trial_3rd_start::end(bool in_is_skip) {
  type_story::end(in_is_skip);
  report("complete");
  return true;
}

}  // namespace vesk::tutorial::logic::type::story
