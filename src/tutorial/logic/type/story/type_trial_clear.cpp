#include "tutorial/logic/type/story/type_trial_clear.h"

#include "logic/lang/lang_enum.h"
#include "tutorial/tutorial_enum.h"
#include "tutorial/tutorial_manager.h"

namespace vesk::tutorial::logic::type::story {

using vesk::logic::lang::lang_enum;

type_trial_clear::type_trial_clear(ui::tutorial* in_tutorial)
    : type_story(tutorial_enum::TYPE_TRIAL_CLEAR, in_tutorial) {
  set_index();
}

bool type_trial_clear::set_index() {
  return number_steps({&STEP_START, &STEP_SHOW_ONLOOKER, &STEP_TALK_ONLOOKER_1, &STEP_TALK_ONLOOKER_2,
                       &STEP_HIDE_ONLOOKER, &STEP_SHOW_CRYSTAL, &STEP_FIND_PET1_1, &STEP_TALK_PET1_1, &STEP_FIND_PET2_1,
                       &STEP_TALK_PET2_1, &STEP_SHAKE, &STEP_FIND_PET1_2, &STEP_TALK_PET1_2, &STEP_FIND_HERO_1,
                       &STEP_TALK_HERO_1, &STEP_END});
}

bool type_trial_clear::set_step(int in_step, const std::any& in_data) {
  if (in_step < 0 || in_step >= STEP_END) return false;
  keep_rect(in_data);
  const int O = SPEAKER_ONLOOKER;
  if (find_or_talk(in_step, {{STEP_TALK_ONLOOKER_1, O, lang_enum::STORY_TRIAL_CLEAR_1, SIDE_RIGHT},
                             {STEP_TALK_ONLOOKER_2, O, lang_enum::STORY_TRIAL_CLEAR_2, SIDE_RIGHT},
                             {STEP_TALK_PET1_1, pet1_index_, lang_enum::STORY_TRIAL_CLEAR_3, SIDE_LEFT},
                             {STEP_TALK_PET2_1, pet2_index_, lang_enum::STORY_TRIAL_CLEAR_4, SIDE_RIGHT},
                             {STEP_TALK_PET1_2, pet1_index_, lang_enum::STORY_TRIAL_CLEAR_5, SIDE_LEFT},
                             {STEP_TALK_HERO_1, SPEAKER_HERO, lang_enum::STORY_TRIAL_CLEAR_6, SIDE_LEFT}}))
    return true;
  if (play_cue(in_step, {{STEP_SHOW_ONLOOKER, tutorial_enum::STATE_SHOW_ONLOOKER},
                         {STEP_HIDE_ONLOOKER, tutorial_enum::STATE_HIDE_ONLOOKER},
                         {STEP_SHOW_CRYSTAL, tutorial_enum::STATE_SHOW_CRYSTAL}})) {
    if (in_step == STEP_SHOW_ONLOOKER) shake(0, true);
    next_step(1000);
    return true;
  }
  if (in_step == STEP_START) {
    begin_scene();
    next_step(1000);
  } else if (in_step == STEP_SHAKE) {
    set_mask_all_area();
    shake(1.5, true);
    next_step(1200);
  }
  return true;
}

bool type_trial_clear::end(bool in_is_skip) {
  type_story::end(in_is_skip);
  auto& mgr = tutorial_manager::getInstance();
  // The crystal stays, the onlooker goes, and the interface is hidden again while the
  // crystal is offered.
  mgr.dispatch_state_change_event(tutorial_enum::STATE_SHOW_CRYSTAL);
  mgr.dispatch_state_change_event(tutorial_enum::STATE_HIDE_ONLOOKER);
  mgr.dispatch_state_change_event(tutorial_enum::STATE_HIDE_UI);
  report("complete");
  return true;
}

}  // namespace vesk::tutorial::logic::type::story
