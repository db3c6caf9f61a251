#include "tutorial/logic/type/story/type_trial.h"

#include "logic/lang/lang_enum.h"
#include "tutorial/tutorial_enum.h"
#include "tutorial/tutorial_manager.h"

namespace vesk::tutorial::logic::type::story {

using vesk::logic::lang::lang_enum;

type_trial::type_trial(ui::tutorial* in_tutorial) : type_story(tutorial_enum::TYPE_TRIAL, in_tutorial) { set_index(); }

bool type_trial::set_index() {
  return number_steps({&STEP_START, &STEP_INIT, &STEP_APPEAR, &STEP_CHARACTER_WALK, &STEP_SHAKE, &STEP_FIND_HERO_1,
                       &STEP_TALK_HERO_1, &STEP_FIND_PET1_1, &STEP_TALK_PET1_1, &STEP_FIND_PET2_1, &STEP_TALK_PET2_1,
                       &STEP_SHOW_UI, &STEP_FIND_TRIAL_MENU, &STEP_SHOW_TRIAL_MENU, &STEP_END});
}

bool type_trial::set_step(int in_step, const std::any& in_data) {
  if (in_step < 0 || in_step >= STEP_END) return false;
  keep_rect(in_data);
  if (find_or_talk(in_step, {{STEP_TALK_HERO_1, SPEAKER_HERO, lang_enum::STORY_TRIAL_1, SIDE_LEFT},
                             {STEP_TALK_PET1_1, pet1_index_, lang_enum::STORY_TRIAL_2, SIDE_RIGHT},
                             {STEP_TALK_PET2_1, pet2_index_, lang_enum::STORY_TRIAL_3, SIDE_LEFT}}))
    return true;
  if (play_cue(in_step, {{STEP_INIT, tutorial_enum::STATE_DRAGON_STONE_INIT},
                         {STEP_APPEAR, tutorial_enum::STATE_DRAGON_STONE_APPEAR},
                         {STEP_CHARACTER_WALK, tutorial_enum::STATE_INTRO_CHARACTER_WALK}}))
    return true;
  if (in_step == STEP_START) {
    begin_scene();
    // The world advances the scene from its show routine.
  } else if (in_step == STEP_SHAKE) {
    set_mask_all_area();
    shake(1, true);
    request(tutorial_enum::STATE_INTRO_ZEVI_SHOW);
  } else if (in_step == STEP_SHOW_UI) {
    show_ui_then_next();
  } else if (in_step == STEP_FIND_TRIAL_MENU) {
    request(tutorial_enum::STATE_FIND_TRIAL_MENU);
  } else if (in_step == STEP_SHOW_TRIAL_MENU) {
    // The trial menu opens the trial window and advances the scene when pressed.
    set_mask_info_using_data(in_data);
  }
  return true;
}

bool type_trial::end(bool in_is_skip) {
  type_story::end(in_is_skip);
  report("complete");
  return true;
}

}  // namespace vesk::tutorial::logic::type::story
