#include "loading/loading_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/services/hero_service.h"
#include "logic/services/pet_growth_service.h"
#include "sound/sound_enum.h"
#include "sound/sound_manager.h"
#include "tutorial/logic/type/story/story_scenes.h"
#include "tutorial/tutorial_enum.h"

namespace vesk::tutorial::logic::type::story {

namespace {

constexpr double WHITE_CURTAIN_HIDE_SEC = 2;
constexpr double TRIAL_BGM_LEVEL = 2.5;

}  // namespace

using vesk::logic::lang::lang_enum;

void story_scene::trial_intro() {
  constexpr int L = SIDE_LEFT;
  constexpr int R = SIDE_RIGHT;
  step([this] {
    begin_scene();
    // The lobby answers once its white curtain covers the screen and the room is rebuilt.
    request(tutorial_enum::STATE_CHANGE_DIMENSION);
    sound::sound_manager::getInstance().play_bgm(sound::sound_enum::BGM_INGAME, TRIAL_BGM_LEVEL);
  });
  step([this] {
    loading::loading_manager::getInstance().hide_curtain(WHITE_CURTAIN_HIDE_SEC);
    next_step(2000);
  });
  cue(tutorial_enum::STATE_TRIAL_INTRO_SHOW_CHARACTER, 1000);
  announce(lang_enum::STORY_TRIAL_INTRO_1, 1, true, 1500);
  say(SPEAKER_HERO, lang_enum::STORY_TRIAL_INTRO_2, L);
  say(pet1_index_, lang_enum::STORY_TRIAL_INTRO_3, R);
  remark(lang_enum::STORY_TRIAL_INTRO_4);
  quake(0, true, 1000);
  step([this] {
    set_mask_all_area();
    shake(0, true);
    request(tutorial_enum::STATE_SHOW_ONLOOKER);
    next_step(1000);
  });
  remark(lang_enum::STORY_TRIAL_INTRO_5);
  say(SPEAKER_HERO, lang_enum::STORY_TRIAL_INTRO_6, L);
  remark(lang_enum::STORY_TRIAL_INTRO_7);
  remark(lang_enum::STORY_TRIAL_INTRO_8);
  say(pet1_index_, lang_enum::STORY_TRIAL_INTRO_9, R);
  remark(lang_enum::STORY_TRIAL_INTRO_10);
  remark(lang_enum::STORY_TRIAL_INTRO_11);
  say(pet1_index_, lang_enum::STORY_TRIAL_INTRO_12, R);
  say(SPEAKER_HERO, lang_enum::STORY_TRIAL_INTRO_13, L);
  say(pet2_index_, lang_enum::STORY_TRIAL_INTRO_14, R);
  remark(lang_enum::STORY_TRIAL_INTRO_15);
  say(SPEAKER_HERO, lang_enum::STORY_TRIAL_INTRO_16, L);
  remark(lang_enum::STORY_TRIAL_INTRO_17);
  remark(lang_enum::STORY_TRIAL_INTRO_18);
  say(pet1_index_, lang_enum::STORY_TRIAL_INTRO_19, R);
  remark(lang_enum::STORY_TRIAL_INTRO_20);
  remark(lang_enum::STORY_TRIAL_INTRO_21);
  remark(lang_enum::STORY_TRIAL_INTRO_22);
  cue(tutorial_enum::STATE_HIDE_ONLOOKER, 1000);
  // The document shown: nothing shown and no mask for a moment.
  pause(100);
  say(pet1_index_, lang_enum::STORY_TRIAL_INTRO_23, R);
  // The document hidden: nothing shown and no mask for a moment.
  pause(100);
  say(pet1_index_, lang_enum::STORY_TRIAL_INTRO_24, R);
  talk(pet1_index_, lang_enum::STORY_TRIAL_INTRO_25, R);
  say(SPEAKER_HERO, lang_enum::STORY_TRIAL_INTRO_26, L);
  say(pet2_index_, lang_enum::STORY_TRIAL_INTRO_27, R);
  say(SPEAKER_ZEVI, lang_enum::STORY_TRIAL_INTRO_28, L);
  talk(SPEAKER_ZEVI, lang_enum::STORY_TRIAL_INTRO_29, L);
  say(pet2_index_, lang_enum::STORY_TRIAL_INTRO_30, R);
  say(SPEAKER_HERO, lang_enum::STORY_TRIAL_INTRO_31, L);
  say(pet1_index_, lang_enum::STORY_TRIAL_INTRO_32, R);
  say(SPEAKER_HERO, lang_enum::STORY_TRIAL_INTRO_33, L);
  step([] {
    request(tutorial_enum::STATE_SHOW_UI);
    request(tutorial_enum::STATE_FIND_START_BTN);
  });
  // The lobby's start button moves the scene on when used.
  spotlight();
  at_end([] {
    // Ended while the white curtain of the change of scenery still covers the lobby: it is
    // lowered, so the lobby is not left covered.
    auto& loading = loading::loading_manager::getInstance();
    if (loading.is_show_curtain()) loading.hide_curtain(WHITE_CURTAIN_HIDE_SEC);
    vesk::logic::services::hero().reset_did_refresh_stat();
    vesk::logic::services::pet_growth().reset_did_refresh_stat();
    request(tutorial_enum::STATE_SHOW_ONLOOKER);
  });
}

}  // namespace vesk::tutorial::logic::type::story
