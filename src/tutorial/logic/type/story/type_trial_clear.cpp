/*
 * Lists the steps of the scene in playing order, so moving a call moves its moment in the scene.
 * The onlooker is requested and speaks twice before being sent away, then the crystal is requested
 * and the party talks around a quake.
 */
#include "logic/lang/lang_enum.h"
#include "tutorial/logic/type/story/story_scenes.h"
#include "tutorial/tutorial_enum.h"

namespace vesk::tutorial::logic::type::story {

using vesk::logic::lang::lang_enum;

void story_scene::trial_clear() {
  opening(1000);
  step([this] {
    set_mask_all_area();
    request(tutorial_enum::STATE_SHOW_ONLOOKER);
    shake(0, true);
    next_step(1000);
  });
  remark(lang_enum::STORY_TRIAL_CLEAR_1);
  remark(lang_enum::STORY_TRIAL_CLEAR_2);
  cue(tutorial_enum::STATE_HIDE_ONLOOKER, 1000);
  cue(tutorial_enum::STATE_SHOW_CRYSTAL, 1000);
  say(pet1_index_, lang_enum::STORY_TRIAL_CLEAR_3, SIDE_LEFT);
  say(pet2_index_, lang_enum::STORY_TRIAL_CLEAR_4, SIDE_RIGHT);
  quake(1.5, true, 1200);
  say(pet1_index_, lang_enum::STORY_TRIAL_CLEAR_5, SIDE_LEFT);
  say(SPEAKER_HERO, lang_enum::STORY_TRIAL_CLEAR_6, SIDE_LEFT);
  // Asks again for the crystal and for the onlooker's leaving, so the closing state does not rest
  // on the two cues above.
  at_end([] {
    // The crystal stays, the onlooker goes, and the interface is hidden again while the
    // crystal is offered.
    request(tutorial_enum::STATE_SHOW_CRYSTAL);
    request(tutorial_enum::STATE_HIDE_ONLOOKER);
    request(tutorial_enum::STATE_HIDE_UI);
  });
}

}  // namespace vesk::tutorial::logic::type::story
