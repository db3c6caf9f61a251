#include "tutorial/logic/type/story/type_dragon_stone.h"

#include "logic/lang/lang_enum.h"
#include "tutorial/tutorial_enum.h"
#include "tutorial/tutorial_manager.h"

namespace vesk::tutorial::logic::type::story {

using vesk::logic::lang::lang_enum;

type_dragon_stone::type_dragon_stone(ui::tutorial* in_tutorial)
    : type_story(tutorial_enum::TYPE_DRAGON_STONE, in_tutorial) {
  set_index();
}

bool type_dragon_stone::set_index() {
  return number_steps({&STEP_START, &STEP_INIT, &STEP_APPEAR, &STEP_CHARACTER_WALK, &STEP_ZEVI_SHOW, &STEP_FIND_HERO_1,
                       &STEP_TALK_HERO_1, &STEP_FIND_ZEVI_1, &STEP_TALK_ZEVI_1, &STEP_ZEVI_HIDE, &STEP_SHOW_UI,
                       &STEP_FIND_DRAGON_STONE_MENU, &STEP_SHOW_DRAGON_STONE_MENU, &STEP_END});
}

bool type_dragon_stone::set_step(int in_step, const std::any& in_data) {
  if (in_step < 0 || in_step >= STEP_END) return false;
  keep_rect(in_data);
  if (find_or_talk(in_step, {{STEP_TALK_HERO_1, SPEAKER_HERO, lang_enum::STORY_DRAGON_STONE_1, SIDE_LEFT},
                             {STEP_TALK_ZEVI_1, SPEAKER_ZEVI, lang_enum::STORY_DRAGON_STONE_2, SIDE_RIGHT}}))
    return true;
  if (play_cue(in_step, {{STEP_INIT, tutorial_enum::STATE_DRAGON_STONE_INIT},
                         {STEP_APPEAR, tutorial_enum::STATE_DRAGON_STONE_APPEAR},
                         {STEP_CHARACTER_WALK, tutorial_enum::STATE_INTRO_CHARACTER_WALK},
                         {STEP_ZEVI_SHOW, tutorial_enum::STATE_INTRO_ZEVI_SHOW},
                         {STEP_ZEVI_HIDE, tutorial_enum::STATE_INTRO_ZEVI_HIDE}}))
    return true;
  if (in_step == STEP_START) {
    begin_scene();
    // The lobby advances the scene when its held-back show runs.
  } else if (in_step == STEP_SHOW_UI) {
    show_ui_then_next();
  } else if (in_step == STEP_FIND_DRAGON_STONE_MENU) {
    request(tutorial_enum::STATE_FIND_DRAGON_STONE_MENU);
  } else if (in_step == STEP_SHOW_DRAGON_STONE_MENU) {
    // The dragon menu advances the scene when tapped.
    set_mask_info_using_data(in_data);
  }
  return true;
}

bool type_dragon_stone::end(bool in_is_skip) {
  type_story::end(in_is_skip);
  report("complete");
  return true;
}

}  // namespace vesk::tutorial::logic::type::story
