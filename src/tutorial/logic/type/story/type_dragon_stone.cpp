#include "tutorial/logic/type/story/type_dragon_stone.h"

#include "logic/lang/lang_enum.h"
#include "tutorial/tutorial_enum.h"

namespace vesk::tutorial::logic::type::story {

using vesk::logic::lang::lang_enum;

type_dragon_stone::type_dragon_stone(ui::tutorial* in_tutorial)
    : type_menu_scene(tutorial_enum::TYPE_DRAGON_STONE, in_tutorial, tutorial_enum::STATE_FIND_DRAGON_STONE_MENU) {
  set_index();
}

bool type_dragon_stone::set_index() {
  return number_steps({&STEP_START, &STEP_INIT, &STEP_APPEAR, &STEP_CHARACTER_WALK, &STEP_ZEVI_SHOW, &STEP_FIND_HERO_1,
                       &STEP_TALK_HERO_1, &STEP_FIND_ZEVI_1, &STEP_TALK_ZEVI_1, &STEP_ZEVI_HIDE, &STEP_SHOW_UI,
                       &STEP_FIND_MENU, &STEP_SHOW_MENU, &STEP_END});
}

std::vector<type_story::scene_line> type_dragon_stone::lines() const {
  return {{STEP_TALK_HERO_1, SPEAKER_HERO, lang_enum::STORY_DRAGON_STONE_1, SIDE_LEFT},
          {STEP_TALK_ZEVI_1, SPEAKER_ZEVI, lang_enum::STORY_DRAGON_STONE_2, SIDE_RIGHT}};
}

std::vector<type_story::scene_cue> type_dragon_stone::more_cues() const {
  return {{STEP_ZEVI_SHOW, tutorial_enum::STATE_INTRO_ZEVI_SHOW},
          {STEP_ZEVI_HIDE, tutorial_enum::STATE_INTRO_ZEVI_HIDE}};
}

}  // namespace vesk::tutorial::logic::type::story
