#include "tutorial/logic/type/story/type_trial.h"

#include "logic/lang/lang_enum.h"
#include "tutorial/tutorial_enum.h"

namespace vesk::tutorial::logic::type::story {

using vesk::logic::lang::lang_enum;

type_trial::type_trial(ui::tutorial* in_tutorial)
    : type_menu_scene(tutorial_enum::TYPE_TRIAL, in_tutorial, tutorial_enum::STATE_FIND_TRIAL_MENU) {
  set_index();
}

bool type_trial::set_index() {
  return number_steps({&STEP_START, &STEP_INIT, &STEP_APPEAR, &STEP_CHARACTER_WALK, &STEP_SHAKE, &STEP_FIND_HERO_1,
                       &STEP_TALK_HERO_1, &STEP_FIND_PET1_1, &STEP_TALK_PET1_1, &STEP_FIND_PET2_1, &STEP_TALK_PET2_1,
                       &STEP_SHOW_UI, &STEP_FIND_MENU, &STEP_SHOW_MENU, &STEP_END});
}

std::vector<type_story::scene_line> type_trial::lines() const {
  return {{STEP_TALK_HERO_1, SPEAKER_HERO, lang_enum::STORY_TRIAL_1, SIDE_LEFT},
          {STEP_TALK_PET1_1, pet1_index_, lang_enum::STORY_TRIAL_2, SIDE_RIGHT},
          {STEP_TALK_PET2_1, pet2_index_, lang_enum::STORY_TRIAL_3, SIDE_LEFT}};
}

void type_trial::own_step(int in_step) {
  if (in_step != STEP_SHAKE) return;
  set_mask_all_area();
  shake(1, true);
  request(tutorial_enum::STATE_INTRO_ZEVI_SHOW);
}

}  // namespace vesk::tutorial::logic::type::story
