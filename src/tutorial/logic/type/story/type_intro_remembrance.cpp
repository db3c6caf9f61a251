#include "tutorial/logic/type/story/type_intro_remembrance.h"

#include <nlohmann/json.hpp>

#include "common_lib/stage/stage_enum.h"
#include "logic/lang/lang_enum.h"
#include "logic/services/loading_service.h"
#include "logic/services/registry.h"
#include "logic/services/stage_service.h"
#include "obj/skill_obj/item/type_etc/skill_obj_etc.h"
#include "sound/sound_enum.h"
#include "tutorial/tutorial_enum.h"
#include "tutorial/tutorial_manager.h"

namespace vesk::tutorial::logic::type::story {

namespace {

using vesk::logic::lang::lang_enum;
using effect_kind = obj::skill_obj::item::type_etc::skill_obj_etc;

void go_to_world() {
  vesk::logic::services::stages().change_stage(static_cast<int32_t>(common_lib::stage::stage_enum::ID_WORLD));
}

}  // namespace

type_intro_remembrance::type_intro_remembrance(ui::tutorial* in_tutorial)
    : type_story(tutorial_enum::TYPE_INTRO_REMEMBRANCE, in_tutorial) {
  set_index();
}

bool type_intro_remembrance::set_index() {
  return number_steps({&STEP_START, &STEP_MOVE_STAGE, &STEP_HIDE_CURTAIN, &STEP_FIND_AARON_1, &STEP_TALK_AARON_1,
                       &STEP_FIND_ZUZUR_1, &STEP_TALK_ZUZUR_1, &STEP_FIND_AARON_2, &STEP_TALK_AARON_2,
                       &STEP_FIND_ZUZUR_2, &STEP_TALK_ZUZUR_2, &STEP_USE_SKILL_AARON, &STEP_USE_SKILL_AARON2,
                       &STEP_USE_SKILL_THUNDER_BLACK, &STEP_MOVE_AARON, &STEP_CURTAIN_SHOW, &STEP_SHOW_NOTICE,
                       &STEP_END});
}

bool type_intro_remembrance::set_step(int in_step, const std::any& in_data) {
  if (in_step < 0 || in_step >= STEP_END) return false;
  keep_rect(in_data);
  auto& mgr = tutorial_manager::getInstance();
  if (in_step == STEP_START) {
    report("start");
    set_mask_all_area();
    notice(lang_enum::STORY_INTRO_REMEMBRANCE_1, 2.5, false);
    next_step(2000);
  } else if (in_step == STEP_MOVE_STAGE) {
    set_mask_all_area();
    // The story-talk stage advances the scene when it shows.
    move_story_tuto_stage();
  } else if (in_step == STEP_HIDE_CURTAIN) {
    load_effect_atlas();
    set_mask_all_area();
    next_step(2000);
  } else if (in_step == STEP_FIND_AARON_1 || in_step == STEP_FIND_AARON_2) {
    dispatch_find_pet(PET_AARON);
  } else if (in_step == STEP_TALK_AARON_1) {
    talk_pet(PET_AARON, lang_enum::STORY_INTRO_REMEMBRANCE_2, SIDE_LEFT);
  } else if (in_step == STEP_FIND_ZUZUR_1 || in_step == STEP_FIND_ZUZUR_2) {
    mgr.dispatch_state_change_event(tutorial_enum::STATE_FIND_ZUZUR);
  } else if (in_step == STEP_TALK_ZUZUR_1) {
    talk_zuzur(lang_enum::STORY_INTRO_REMEMBRANCE_3, SIDE_RIGHT);
  } else if (in_step == STEP_TALK_AARON_2) {
    talk_pet(PET_AARON, lang_enum::STORY_INTRO_REMEMBRANCE_4, SIDE_LEFT);
  } else if (in_step == STEP_TALK_ZUZUR_2) {
    talk_zuzur(lang_enum::STORY_INTRO_REMEMBRANCE_5, SIDE_RIGHT);
  } else if (in_step == STEP_USE_SKILL_AARON) {
    set_mask_all_area();
    hide_msg();
    // The pet's hit frame advances the scene.
    mgr.dispatch_state_change_event(tutorial_enum::STATE_USE_SKILL_PET, nlohmann::json(PET_AARON));
  } else if (in_step == STEP_USE_SKILL_AARON2) {
    set_mask_all_area();
    volley(effect_kind::TYPE_BOMB, VOLLEY_COUNT, sound::sound_enum::SOUND_SKILL_FIREBALL,
           sound::sound_enum::SOUND_SHAKE);
    next_step(500);
  } else if (in_step == STEP_USE_SKILL_THUNDER_BLACK) {
    set_mask_all_area();
    volley(effect_kind::TYPE_THUNDER_BLACK, VOLLEY_COUNT, sound::sound_enum::SOUND_SKILL_THUNDER3,
           sound::sound_enum::SOUND_SHAKE);
    next_step(500);
  } else if (in_step == STEP_MOVE_AARON) {
    set_mask_all_area();
    mgr.dispatch_state_change_event(tutorial_enum::STATE_MOVE_AARON);
    // The walk goes on under the next steps.
    next_step(10);
  } else if (in_step == STEP_CURTAIN_SHOW) {
    set_mask_all_area();
    vesk::logic::services::loading().show_curtain(nullptr, CURTAIN_SEC, 0, "");
    next_step(3000);
  } else if (in_step == STEP_SHOW_NOTICE) {
    set_mask_all_area();
    notice(lang_enum::STORY_INTRO_REMEMBRANCE_6, 3, false);
    next_step(1000);
  }
  return true;
}

bool type_intro_remembrance::end(bool in_is_skip) {
  type_story::end(in_is_skip);
  remove_effect_atlas();
  // Ended on the login stage or on the story-talk stage: the world comes next either way.
  vesk::logic::services::loading().show_curtain(&go_to_world, END_CURTAIN_SEC, 0, "");
  report("complete");
  return true;
}

}  // namespace vesk::tutorial::logic::type::story
