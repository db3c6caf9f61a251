/*
 * Lists the trial scene's steps for later play: an opening, a ground shake, three lines that each
 * take a find and a talk, and the lead to the trial menu.
 */
#include "logic/lang/lang_enum.h"
#include "tutorial/logic/type/story/story_scenes.h"
#include "tutorial/tutorial_enum.h"

namespace vesk::tutorial::logic::type::story {

using vesk::logic::lang::lang_enum;

void story_scene::trial() {
  menu_opening();
  step([this] {
    // The mask precedes the request, whose answer may bring the next step at once.
    set_mask_all_area();
    shake(1, true);
    request(tutorial_enum::STATE_INTRO_ZEVI_SHOW);
  });
  say(SPEAKER_HERO, lang_enum::STORY_TRIAL_1, SIDE_LEFT);
  say(pet1_index_, lang_enum::STORY_TRIAL_2, SIDE_RIGHT);
  say(pet2_index_, lang_enum::STORY_TRIAL_3, SIDE_LEFT);
  lead_to_menu(tutorial_enum::STATE_FIND_TRIAL_MENU);
}

}  // namespace vesk::tutorial::logic::type::story
