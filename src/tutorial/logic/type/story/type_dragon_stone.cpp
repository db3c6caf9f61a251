/*
 * Records thirteen steps: four of the shared opening, six of its own (Zevi in, two find-and-talk
 * pairs, Zevi out) and three that lead to the menu.
 */
#include "logic/lang/lang_enum.h"
#include "tutorial/logic/type/story/story_scenes.h"
#include "tutorial/tutorial_enum.h"

namespace vesk::tutorial::logic::type::story {

using vesk::logic::lang::lang_enum;

void story_scene::dragon_stone() {
  menu_opening();
  cue(tutorial_enum::STATE_INTRO_ZEVI_SHOW);
  say(SPEAKER_HERO, lang_enum::STORY_DRAGON_STONE_1, SIDE_LEFT);
  say(SPEAKER_ZEVI, lang_enum::STORY_DRAGON_STONE_2, SIDE_RIGHT);
  cue(tutorial_enum::STATE_INTRO_ZEVI_HIDE);
  lead_to_menu(tutorial_enum::STATE_FIND_DRAGON_STONE_MENU);
}

}  // namespace vesk::tutorial::logic::type::story
