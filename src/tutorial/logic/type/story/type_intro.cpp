#include "tutorial/logic/type/story/type_intro.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/services/hero_service.h"
#include "logic/services/mission_service.h"
#include "logic/services/pet_service.h"
#include "logic/services/registry.h"
#include "obj/skill_obj/item/type_etc/skill_obj_etc.h"
#include "sound/sound_enum.h"
#include "tutorial/tutorial_enum.h"
#include "tutorial/tutorial_manager.h"

namespace vesk::tutorial::logic::type::story {

namespace {

using sound::sound_enum;
using vesk::logic::lang::lang_enum;
using effect_kind = obj::skill_obj::item::type_etc::skill_obj_etc;

}  // namespace

type_intro::type_intro(ui::tutorial* in_tutorial) : type_story(tutorial_enum::TYPE_INTRO, in_tutorial) { set_index(); }

bool type_intro::set_index() {
  return number_steps({&STEP_START,
                       &STEP_INIT,
                       &STEP_APPEAR,
                       &STEP_CHARACTER_WALK,
                       &STEP_ZEVI_SHOW,
                       &STEP_SHAKE1,
                       &STEP_SHAKE2,
                       &STEP_FIND_ZEVI,
                       &STEP_TALK_ZEVI_1,
                       &STEP_FIND_HERO,
                       &STEP_TALK_HERO_1,
                       &STEP_FIND_PET_PRING,
                       &STEP_TALK_PRING_1,
                       &STEP_FIND_PET_ALICE,
                       &STEP_TALK_ALICE_1,
                       &STEP_FIND_HERO_2,
                       &STEP_TALK_HERO_2_1,
                       &STEP_FIND_PET_SCARLET,
                       &STEP_TALK_SCARLET_1,
                       &STEP_USE_SKILL_SCARLET,
                       &STEP_USE_SKILL_SCARLET2,
                       &STEP_FIND_PET_ALICE_2,
                       &STEP_TALK_ALICE_2_1,
                       &STEP_FIND_HERO_3,
                       &STEP_TALK_HERO_3_1,
                       &STEP_SHAKE3,
                       &STEP_SHAKE4,
                       &STEP_SHAKE5,
                       &STEP_FIND_ZEVI_2,
                       &STEP_TALK_ZEVI_2_1,
                       &STEP_ZEVI_HIDE,
                       &STEP_BATTLE_START,
                       &STEP_BATTLE_ING,
                       &STEP_INIT_2,
                       &STEP_APPEAR_2,
                       &STEP_DNESS_MOVE,
                       &STEP_FIND_PET_DNESS,
                       &STEP_TALK_DNESS_1,
                       &STEP_USE_SKILL_DNESS,
                       &STEP_USE_SKILL_DNESS_2,
                       &STEP_FIND_PET_PRING_2,
                       &STEP_TALK_PRING_2_1,
                       &STEP_FIND_HERO_4,
                       &STEP_TALK_HERO_4_1,
                       &STEP_FIND_ZEVI_3,
                       &STEP_TALK_ZEVI_3_1,
                       &STEP_FIND_PET_ALICE_3,
                       &STEP_TALK_ALICE_3_1,
                       &STEP_FIND_ZEVI_4,
                       &STEP_TALK_ZEVI_4_1,
                       &STEP_FIND_HERO_5,
                       &STEP_TALK_HERO_5_1,
                       &STEP_FIND_ZEVI_5,
                       &STEP_TALK_ZEVI_5_1,
                       &STEP_TALK_ZEVI_5_2,
                       &STEP_TALK_ZEVI_5_3,
                       &STEP_FIND_PET_ALICE_4,
                       &STEP_TALK_ALICE_4_1,
                       &STEP_FIND_ZEVI_6,
                       &STEP_TALK_ZEVI_6_1,
                       &STEP_FIND_PET_PRING_3,
                       &STEP_TALK_PRING_3_1,
                       &STEP_FIND_HERO_6,
                       &STEP_TALK_HERO_6_1,
                       &STEP_FIND_PET_SCARLET_2,
                       &STEP_TALK_SCARLET_2_1,
                       &STEP_FIND_HERO_7,
                       &STEP_TALK_HERO_7_1,
                       &STEP_PET_MOVE_BACK,
                       &STEP_NOTICE_START,
                       &STEP_END});
}

bool type_intro::find_or_talk(int in_step) {
  constexpr int L = SIDE_LEFT;
  constexpr int R = SIDE_RIGHT;
  return type_story::find_or_talk(in_step,
                                  {{STEP_TALK_ZEVI_1, SPEAKER_ZEVI, lang_enum::STORY_INTRO_1, L},
                                   {STEP_TALK_HERO_1, SPEAKER_HERO, lang_enum::STORY_INTRO_2, R},
                                   {STEP_TALK_PRING_1, PET_PRING, lang_enum::STORY_INTRO_3, L},
                                   {STEP_TALK_ALICE_1, PET_ALICE, lang_enum::STORY_INTRO_4, R},
                                   {STEP_TALK_HERO_2_1, SPEAKER_HERO, lang_enum::STORY_INTRO_5, L},
                                   {STEP_TALK_SCARLET_1, PET_SCARLET, lang_enum::STORY_INTRO_6, R, false},
                                   {STEP_TALK_ALICE_2_1, PET_ALICE, lang_enum::STORY_INTRO_7, L},
                                   {STEP_TALK_HERO_3_1, SPEAKER_HERO, lang_enum::STORY_INTRO_8, R, false},
                                   {STEP_TALK_ZEVI_2_1, SPEAKER_ZEVI, lang_enum::STORY_INTRO_9, L},
                                   {STEP_TALK_DNESS_1, PET_DNESS, lang_enum::STORY_INTRO_10, L},
                                   {STEP_TALK_PRING_2_1, PET_PRING, lang_enum::STORY_INTRO_11, R},
                                   {STEP_TALK_HERO_4_1, SPEAKER_HERO, lang_enum::STORY_INTRO_12, L},
                                   {STEP_TALK_ZEVI_3_1, SPEAKER_ZEVI, lang_enum::STORY_INTRO_13, R},
                                   {STEP_TALK_ALICE_3_1, PET_ALICE, lang_enum::STORY_INTRO_14, L},
                                   {STEP_TALK_ZEVI_4_1, SPEAKER_ZEVI, lang_enum::STORY_INTRO_15, R},
                                   {STEP_TALK_HERO_5_1, SPEAKER_HERO, lang_enum::STORY_INTRO_16, L},
                                   {STEP_TALK_ZEVI_5_1, SPEAKER_ZEVI, lang_enum::STORY_INTRO_17, R},
                                   {STEP_TALK_ZEVI_5_2, SPEAKER_ZEVI, lang_enum::STORY_INTRO_18, R, true, false},
                                   {STEP_TALK_ZEVI_5_3, SPEAKER_ZEVI, lang_enum::STORY_INTRO_19, R, true, false},
                                   {STEP_TALK_ALICE_4_1, PET_ALICE, lang_enum::STORY_INTRO_20, L},
                                   {STEP_TALK_ZEVI_6_1, SPEAKER_ZEVI, lang_enum::STORY_INTRO_21, R},
                                   {STEP_TALK_PRING_3_1, PET_PRING, lang_enum::STORY_INTRO_22, L},
                                   {STEP_TALK_HERO_6_1, SPEAKER_HERO, lang_enum::STORY_INTRO_23, R},
                                   {STEP_TALK_SCARLET_2_1, PET_SCARLET, lang_enum::STORY_INTRO_24, L},
                                   {STEP_TALK_HERO_7_1, SPEAKER_HERO, lang_enum::STORY_INTRO_25, R}});
}

bool type_intro::set_step(int in_step, const std::any& in_data) {
  if (in_step < 0 || in_step >= STEP_END) return false;
  keep_rect(in_data);
  if (find_or_talk(in_step)) return true;
  auto& mgr = tutorial_manager::getInstance();
  if (play_cue(in_step, {{STEP_APPEAR, tutorial_enum::STATE_INTRO_APPEAR},
                         {STEP_CHARACTER_WALK, tutorial_enum::STATE_INTRO_CHARACTER_WALK},
                         {STEP_ZEVI_SHOW, tutorial_enum::STATE_INTRO_ZEVI_SHOW}}))
    return true;
  if (in_step == STEP_START) {
    // The world advances the scene from its show routine.
    begin_scene();
  } else if (in_step == STEP_INIT) {
    set_mask_all_area();
    load_effect_atlas();
    request(tutorial_enum::STATE_INTRO_INIT);
  } else if (in_step == STEP_SHAKE1) {
    set_mask_all_area();
    shake(1, true);
    play_sound(sound_enum::SOUND_SHAKE);
    next_step(1500);
  } else if (in_step == STEP_SHAKE2) {
    set_mask_all_area();
    shake(1);
    next_step(1500);
  } else if (in_step == STEP_USE_SKILL_SCARLET || in_step == STEP_USE_SKILL_DNESS) {
    set_mask_all_area();
    hide_msg();
    // The pet's hit frame advances the scene.
    mgr.dispatch_state_change_event(tutorial_enum::STATE_USE_SKILL_PET,
                                    nlohmann::json(in_step == STEP_USE_SKILL_SCARLET ? PET_SCARLET : PET_DNESS));
  } else if (in_step == STEP_USE_SKILL_SCARLET2) {
    set_mask_all_area();
    volley(effect_kind::TYPE_BOMB, VOLLEY_COUNT, sound_enum::SOUND_SKILL_FIREBALL, -1);
    next_step(2000);
  } else if (in_step == STEP_SHAKE3) {
    set_mask_all_area();
    hide_msg();
    shake(0.4, true);
    play_sound(sound_enum::SOUND_SHAKE);
    next_step(1000);
  } else if (in_step == STEP_SHAKE4) {
    set_mask_all_area();
    shake(0.7);
    next_step(1600);
  } else if (in_step == STEP_SHAKE5) {
    set_mask_all_area();
    shake(1.5);
    play_sound(sound_enum::SOUND_SHAKE);
    next_step(1200);
  } else if (in_step == STEP_ZEVI_HIDE) {
    hide_msg();
    set_mask_all_area();
    request(tutorial_enum::STATE_INTRO_ZEVI_HIDE);
  } else if (in_step == STEP_BATTLE_START) {
    set_mask_all_area();
    vesk::logic::game::game_manager::getInstance().dispatch_event(
        vesk::logic::game::game_enum::EVENT_ENTER_DUNGEON_DRAGON);
    next_step();
  } else if (in_step == STEP_BATTLE_ING) {
    // The battle runs; the world advances the scene when it shows again.
  } else if (in_step == STEP_INIT_2) {
    request(tutorial_enum::STATE_INTRO_INIT_2);
  } else if (in_step == STEP_APPEAR_2) {
    request(tutorial_enum::STATE_HIDE_CURTAIN);
  } else if (in_step == STEP_DNESS_MOVE) {
    request(tutorial_enum::STATE_INTRO_DNESS_MOVE);
  } else if (in_step == STEP_USE_SKILL_DNESS_2) {
    set_mask_all_area();
    request(tutorial_enum::STATE_INTRO_REVIVAL);
    play_sound(sound_enum::SOUND_HEAL);
    next_step(1000);
  } else if (in_step == STEP_PET_MOVE_BACK) {
    hide_msg();
    request(tutorial_enum::STATE_INTRO_PET_MOVE_BACK);
  } else if (in_step == STEP_NOTICE_START) {
    notice(lang_enum::STORY_INTRO_26, 1, true);
    next_step(2000);
  }
  return true;
}

bool type_intro::end(bool in_is_skip) {
  type_story::end(in_is_skip);
  remove_effect_atlas();
  vesk::logic::services::hero().reset_did_refresh_stat();
  vesk::logic::services::pets().reset_did_refresh_stat();
  tutorial_manager::getInstance().dispatch_state_change_event(tutorial_enum::STATE_INTRO_RESET);
  // A battle still running (the scene ended during it) leaves for the world.
  vesk::logic::game::game_manager::getInstance().dispatch_event(vesk::logic::game::game_enum::EVENT_EXIT_INGAME);
  auto& missions = vesk::logic::services::missions();
  missions.add_value(DAILY_MISSION_LOGIN, 1);
  missions.daily_mission_save();
  report("complete");
  return true;
}

}  // namespace vesk::tutorial::logic::type::story
