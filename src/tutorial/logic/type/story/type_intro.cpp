#include <cstdint>

#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/services/hero_service.h"
#include "logic/services/mission_service.h"
#include "logic/services/pet_growth_service.h"
#include "logic/services/registry.h"
#include "obj/skill_obj/item/type_etc/skill_obj_etc.h"
#include "sound/sound_enum.h"
#include "tutorial/logic/type/story/story_scenes.h"
#include "tutorial/tutorial_enum.h"

namespace vesk::tutorial::logic::type::story {

namespace {

using sound::sound_enum;
using vesk::logic::lang::lang_enum;
using effect_kind = obj::skill_obj::item::type_etc::skill_obj_etc;

// The daily mission that counts logins; it counts once the opening is done.
constexpr int32_t DAILY_MISSION_LOGIN = 5;

void dispatch_game_event(const char* in_event) {
  vesk::logic::game::game_manager::getInstance().dispatch_event(in_event);
}

}  // namespace

void story_scene::intro() {
  using vesk::logic::game::game_enum;
  constexpr int L = SIDE_LEFT;
  constexpr int R = SIDE_RIGHT;
  const int hero = SPEAKER_HERO;
  const int zevi = SPEAKER_ZEVI;
  // The scene's cast by pet index.
  const int pring = 3;
  const int alice = 8;
  const int scarlet = 1;
  const int dness = 13;
  const int scarlet_volley_count = 20;
  // The world moves the scene on from its show routine.
  opening();
  step([this] {
    set_mask_all_area();
    load_effect_atlas();
    request(tutorial_enum::STATE_INTRO_INIT);
  });
  cue(tutorial_enum::STATE_INTRO_APPEAR);
  cue(tutorial_enum::STATE_INTRO_CHARACTER_WALK);
  cue(tutorial_enum::STATE_INTRO_ZEVI_SHOW);
  quake(1, true, 1500, sound_enum::SOUND_SHAKE);
  quake(1, false, 1500);
  say(zevi, lang_enum::STORY_INTRO_1, L);
  say(hero, lang_enum::STORY_INTRO_2, R);
  say(pring, lang_enum::STORY_INTRO_3, L);
  say(alice, lang_enum::STORY_INTRO_4, R);
  say(hero, lang_enum::STORY_INTRO_5, L);
  say(scarlet, lang_enum::STORY_INTRO_6, R, false);
  pet_skill(scarlet);
  barrage(effect_kind::TYPE_BOMB, scarlet_volley_count, sound_enum::SOUND_SKILL_FIREBALL, -1, 2000);
  say(alice, lang_enum::STORY_INTRO_7, L);
  say(hero, lang_enum::STORY_INTRO_8, R, false);
  step([this] {
    set_mask_all_area();
    hide_msg();
    shake(0.4, true);
    play_sound(sound_enum::SOUND_SHAKE);
    next_step(1000);
  });
  quake(0.7, false, 1600);
  quake(1.5, false, 1200, sound_enum::SOUND_SHAKE);
  say(zevi, lang_enum::STORY_INTRO_9, L);
  step([this] {
    hide_msg();
    set_mask_all_area();
    request(tutorial_enum::STATE_INTRO_ZEVI_HIDE);
  });
  step([this] {
    set_mask_all_area();
    dispatch_game_event(game_enum::EVENT_ENTER_DUNGEON_DRAGON);
    next_step();
  });
  // The battle runs; the world moves the scene on when it shows again.
  step([] {});
  send(tutorial_enum::STATE_INTRO_INIT_2);
  send(tutorial_enum::STATE_HIDE_CURTAIN);
  send(tutorial_enum::STATE_INTRO_DNESS_MOVE);
  say(dness, lang_enum::STORY_INTRO_10, L);
  pet_skill(dness);
  cue(tutorial_enum::STATE_INTRO_REVIVAL, 1000, sound_enum::SOUND_HEAL);
  say(pring, lang_enum::STORY_INTRO_11, R);
  say(hero, lang_enum::STORY_INTRO_12, L);
  say(zevi, lang_enum::STORY_INTRO_13, R);
  say(alice, lang_enum::STORY_INTRO_14, L);
  say(zevi, lang_enum::STORY_INTRO_15, R);
  say(hero, lang_enum::STORY_INTRO_16, L);
  say(zevi, lang_enum::STORY_INTRO_17, R);
  talk(zevi, lang_enum::STORY_INTRO_18, R);
  talk(zevi, lang_enum::STORY_INTRO_19, R);
  say(alice, lang_enum::STORY_INTRO_20, L);
  say(zevi, lang_enum::STORY_INTRO_21, R);
  say(pring, lang_enum::STORY_INTRO_22, L);
  say(hero, lang_enum::STORY_INTRO_23, R);
  say(scarlet, lang_enum::STORY_INTRO_24, L);
  say(hero, lang_enum::STORY_INTRO_25, R);
  step([this] {
    hide_msg();
    request(tutorial_enum::STATE_INTRO_PET_MOVE_BACK);
  });
  announce(lang_enum::STORY_INTRO_26, 1, true, 2000, false);
  at_end([] {
    // The effect atlas dropped, the stat caches invalidated, the real party asked back,
    // a running battle left and the login mission counted.
    remove_effect_atlas();
    vesk::logic::services::hero().reset_did_refresh_stat();
    vesk::logic::services::pet_growth().reset_did_refresh_stat();
    request(tutorial_enum::STATE_INTRO_RESET);
    // A battle still running (the scene ended during it) leaves for the world.
    dispatch_game_event(game_enum::EVENT_EXIT_INGAME);
    auto& missions = vesk::logic::services::missions();
    missions.add_value(DAILY_MISSION_LOGIN, 1);
    missions.daily_mission_save();
  });
}

}  // namespace vesk::tutorial::logic::type::story
