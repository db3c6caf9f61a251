/*
 * Plays a numbered scene by trying each step against the kind's lines, then the cues, then the
 * common steps, and last own_step. A derived kind supplies the lines and cues and has to number
 * the steps itself; until it does, STEP_END is -1 and set_step refuses every number.
 */
#include "tutorial/logic/type/story/type_menu_scene.h"

#include "tutorial/tutorial_enum.h"

namespace vesk::tutorial::logic::type::story {

type_menu_scene::type_menu_scene(int in_type, ui::tutorial* in_tutorial, int in_find_menu)
    : type_story(in_type, in_tutorial), find_menu_(in_find_menu) {}

bool type_menu_scene::set_step(int in_step, const std::any& in_data) {
  if (in_step < 0 || in_step >= STEP_END) return false;
  keep_rect(in_data);
  if (find_or_talk(in_step, lines())) return true;
  auto cues = more_cues();
  // Built from the members at each call, so the cues follow whatever numbers the kind has given
  // these steps.
  cues.insert(cues.begin(), {{STEP_INIT, tutorial_enum::STATE_DRAGON_STONE_INIT},
                             {STEP_APPEAR, tutorial_enum::STATE_DRAGON_STONE_APPEAR},
                             {STEP_CHARACTER_WALK, tutorial_enum::STATE_INTRO_CHARACTER_WALK}});
  if (play_cue(in_step, cues)) return true;
  if (in_step == STEP_START) {
    begin_scene();
    // The lobby advances the scene from its held-back show.
  } else if (in_step == STEP_SHOW_UI) {
    show_ui_then_next();
  } else if (in_step == STEP_FIND_MENU) {
    request(find_menu_);
  } else if (in_step == STEP_SHOW_MENU) {
    // The menu opens its feature and advances the scene when used.
    set_mask_info_using_data(in_data);
  } else {
    // The step still counts as played, and true is returned, when the kind does not override
    // own_step.
    own_step(in_step);
  }
  return true;
}

bool type_menu_scene::end(bool in_is_skip) {
  type_story::end(in_is_skip);
  report("complete");
  return true;
}

}  // namespace vesk::tutorial::logic::type::story
