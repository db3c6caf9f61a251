#include "tutorial/logic/type/story/type_trial_intro.h"

#include "loading/loading_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/services/hero_service.h"
#include "logic/services/pet_service.h"
#include "sound/sound_enum.h"
#include "sound/sound_manager.h"
#include "tutorial/tutorial_enum.h"
#include "tutorial/tutorial_manager.h"

namespace vesk::tutorial::logic::type::story {

using vesk::logic::lang::lang_enum;

type_trial_intro::type_trial_intro(ui::tutorial* in_tutorial)
    : type_story(tutorial_enum::TYPE_TRIAL_INTRO, in_tutorial) {
  set_index();
}

bool type_trial_intro::set_index() {
  return number_steps({&STEP_START,
                       &STEP_HIDE_CURTAIN,
                       &STEP_SHOW_CHARACTER,
                       &STEP_NOTICE_1,
                       &STEP_FIND_HERO_1,
                       &STEP_TALK_HERO_1,
                       &STEP_FIND_PET1_1,
                       &STEP_TALK_PET1_1,
                       &STEP_TALK_ONLOOKER_1,
                       &STEP_SURPRISE_1,
                       &STEP_SHOW_ONLOOKER,
                       &STEP_TALK_ONLOOKER_2,
                       &STEP_FIND_HERO_2,
                       &STEP_TALK_HERO_2,
                       &STEP_TALK_ONLOOKER_3,
                       &STEP_TALK_ONLOOKER_4,
                       &STEP_FIND_PET1_2,
                       &STEP_TALK_PET1_2,
                       &STEP_TALK_ONLOOKER_5,
                       &STEP_TALK_ONLOOKER_6,
                       &STEP_FIND_PET1_3,
                       &STEP_TALK_PET1_3,
                       &STEP_FIND_HERO_3,
                       &STEP_TALK_HERO_3,
                       &STEP_FIND_PET2_1,
                       &STEP_TALK_PET2_1,
                       &STEP_TALK_ONLOOKER_7,
                       &STEP_FIND_HERO_4,
                       &STEP_TALK_HERO_4,
                       &STEP_TALK_ONLOOKER_8,
                       &STEP_TALK_ONLOOKER_9,
                       &STEP_FIND_PET1_4,
                       &STEP_TALK_PET1_4,
                       &STEP_TALK_ONLOOKER_10,
                       &STEP_TALK_ONLOOKER_11,
                       &STEP_TALK_ONLOOKER_12,
                       &STEP_HIDE_ONLOOKER,
                       &STEP_SHOW_DOCUMENT,
                       &STEP_FIND_PET1_5,
                       &STEP_TALK_PET1_5,
                       &STEP_HIDE_DOCUMENT,
                       &STEP_FIND_PET1_6,
                       &STEP_TALK_PET1_6,
                       &STEP_TALK_PET1_6_2,
                       &STEP_FIND_HERO_5,
                       &STEP_TALK_HERO_5,
                       &STEP_FIND_PET2_2,
                       &STEP_TALK_PET2_2,
                       &STEP_FIND_ZEVI_1,
                       &STEP_TALK_ZEVI_1,
                       &STEP_TALK_ZEVI_1_2,
                       &STEP_FIND_PET2_3,
                       &STEP_TALK_PET2_3,
                       &STEP_FIND_HERO_6,
                       &STEP_TALK_HERO_6,
                       &STEP_FIND_PET1_7,
                       &STEP_TALK_PET1_7,
                       &STEP_FIND_HERO_7,
                       &STEP_TALK_HERO_7,
                       &STEP_FIND_START_BTN,
                       &STEP_SHOW_START_BTN,
                       &STEP_END});
}

bool type_trial_intro::set_step(int in_step, const std::any& in_data) {
  if (in_step < 0 || in_step >= STEP_END) return false;
  keep_rect(in_data);
  const int O = SPEAKER_ONLOOKER;
  if (find_or_talk(in_step,
                   {{STEP_TALK_HERO_1, SPEAKER_HERO, lang_enum::STORY_TRIAL_INTRO_2, SIDE_LEFT},
                    {STEP_TALK_PET1_1, pet1_index_, lang_enum::STORY_TRIAL_INTRO_3, SIDE_RIGHT},
                    {STEP_TALK_ONLOOKER_1, O, lang_enum::STORY_TRIAL_INTRO_4, SIDE_RIGHT},
                    {STEP_TALK_ONLOOKER_2, O, lang_enum::STORY_TRIAL_INTRO_5, SIDE_RIGHT},
                    {STEP_TALK_HERO_2, SPEAKER_HERO, lang_enum::STORY_TRIAL_INTRO_6, SIDE_LEFT},
                    {STEP_TALK_ONLOOKER_3, O, lang_enum::STORY_TRIAL_INTRO_7, SIDE_RIGHT},
                    {STEP_TALK_ONLOOKER_4, O, lang_enum::STORY_TRIAL_INTRO_8, SIDE_RIGHT},
                    {STEP_TALK_PET1_2, pet1_index_, lang_enum::STORY_TRIAL_INTRO_9, SIDE_RIGHT},
                    {STEP_TALK_ONLOOKER_5, O, lang_enum::STORY_TRIAL_INTRO_10, SIDE_RIGHT},
                    {STEP_TALK_ONLOOKER_6, O, lang_enum::STORY_TRIAL_INTRO_11, SIDE_RIGHT},
                    {STEP_TALK_PET1_3, pet1_index_, lang_enum::STORY_TRIAL_INTRO_12, SIDE_RIGHT},
                    {STEP_TALK_HERO_3, SPEAKER_HERO, lang_enum::STORY_TRIAL_INTRO_13, SIDE_LEFT},
                    {STEP_TALK_PET2_1, pet2_index_, lang_enum::STORY_TRIAL_INTRO_14, SIDE_RIGHT},
                    {STEP_TALK_ONLOOKER_7, O, lang_enum::STORY_TRIAL_INTRO_15, SIDE_RIGHT},
                    {STEP_TALK_HERO_4, SPEAKER_HERO, lang_enum::STORY_TRIAL_INTRO_16, SIDE_LEFT},
                    {STEP_TALK_ONLOOKER_8, O, lang_enum::STORY_TRIAL_INTRO_17, SIDE_RIGHT},
                    {STEP_TALK_ONLOOKER_9, O, lang_enum::STORY_TRIAL_INTRO_18, SIDE_RIGHT},
                    {STEP_TALK_PET1_4, pet1_index_, lang_enum::STORY_TRIAL_INTRO_19, SIDE_RIGHT},
                    {STEP_TALK_ONLOOKER_10, O, lang_enum::STORY_TRIAL_INTRO_20, SIDE_RIGHT},
                    {STEP_TALK_ONLOOKER_11, O, lang_enum::STORY_TRIAL_INTRO_21, SIDE_RIGHT},
                    {STEP_TALK_ONLOOKER_12, O, lang_enum::STORY_TRIAL_INTRO_22, SIDE_RIGHT},
                    {STEP_TALK_PET1_5, pet1_index_, lang_enum::STORY_TRIAL_INTRO_23, SIDE_RIGHT},
                    {STEP_TALK_PET1_6, pet1_index_, lang_enum::STORY_TRIAL_INTRO_24, SIDE_RIGHT},
                    {STEP_TALK_PET1_6_2, pet1_index_, lang_enum::STORY_TRIAL_INTRO_25, SIDE_RIGHT, true, false},
                    {STEP_TALK_HERO_5, SPEAKER_HERO, lang_enum::STORY_TRIAL_INTRO_26, SIDE_LEFT},
                    {STEP_TALK_PET2_2, pet2_index_, lang_enum::STORY_TRIAL_INTRO_27, SIDE_RIGHT},
                    {STEP_TALK_ZEVI_1, SPEAKER_ZEVI, lang_enum::STORY_TRIAL_INTRO_28, SIDE_LEFT},
                    {STEP_TALK_ZEVI_1_2, SPEAKER_ZEVI, lang_enum::STORY_TRIAL_INTRO_29, SIDE_LEFT, true, false},
                    {STEP_TALK_PET2_3, pet2_index_, lang_enum::STORY_TRIAL_INTRO_30, SIDE_RIGHT},
                    {STEP_TALK_HERO_6, SPEAKER_HERO, lang_enum::STORY_TRIAL_INTRO_31, SIDE_LEFT},
                    {STEP_TALK_PET1_7, pet1_index_, lang_enum::STORY_TRIAL_INTRO_32, SIDE_RIGHT},
                    {STEP_TALK_HERO_7, SPEAKER_HERO, lang_enum::STORY_TRIAL_INTRO_33, SIDE_LEFT}}))
    return true;
  if (in_step == STEP_START) {
    begin_scene();
    // The lobby answers once its white curtain covers the screen and the room is rebuilt.
    request(tutorial_enum::STATE_CHANGE_DIMENSION);
    sound::sound_manager::getInstance().play_bgm(sound::sound_enum::BGM_INGAME, BGM_LEVEL);
  } else if (in_step == STEP_HIDE_CURTAIN) {
    loading::loading_manager::getInstance().hide_curtain(CURTAIN_HIDE_SEC);
    next_step(2000);
  } else if (in_step == STEP_SHOW_CHARACTER) {
    set_mask_all_area();
    request(tutorial_enum::STATE_TRIAL_INTRO_SHOW_CHARACTER);
    next_step(1000);
  } else if (in_step == STEP_NOTICE_1) {
    set_mask_all_area();
    notice(lang_enum::STORY_TRIAL_INTRO_1, 1, true);
    next_step(1500);
  } else if (in_step == STEP_SURPRISE_1) {
    set_mask_all_area();
    shake(0, true);
    next_step(1000);
  } else if (in_step == STEP_SHOW_ONLOOKER) {
    set_mask_all_area();
    shake(0, true);
    request(tutorial_enum::STATE_SHOW_ONLOOKER);
    next_step(1000);
  } else if (in_step == STEP_HIDE_ONLOOKER) {
    set_mask_all_area();
    request(tutorial_enum::STATE_HIDE_ONLOOKER);
    next_step(1000);
  } else if (in_step == STEP_SHOW_DOCUMENT) {
    // Nothing shown and no mask for a moment.
    next_step(100);
  } else if (in_step == STEP_HIDE_DOCUMENT) {
    // Nothing shown and no mask for a moment.
    next_step(100);
  } else if (in_step == STEP_FIND_START_BTN) {
    request(tutorial_enum::STATE_SHOW_UI);
    request(tutorial_enum::STATE_FIND_START_BTN);
  } else if (in_step == STEP_SHOW_START_BTN) {
    // The lobby's start button advances the scene when used.
    set_mask_info_using_data(in_data);
  }
  return true;
}

bool type_trial_intro::end(bool in_is_skip) {
  type_story::end(in_is_skip);
  // Ended while the white curtain of the change of scenery still covers the lobby: it is
  // lowered, so the lobby is not left covered.
  auto& loading = loading::loading_manager::getInstance();
  if (loading.is_show_curtain()) loading.hide_curtain(CURTAIN_HIDE_SEC);
  vesk::logic::services::hero().reset_did_refresh_stat();
  vesk::logic::services::pets().reset_did_refresh_stat();
  tutorial_manager::getInstance().dispatch_state_change_event(tutorial_enum::STATE_SHOW_ONLOOKER);
  report("complete");
  return true;
}

}  // namespace vesk::tutorial::logic::type::story
