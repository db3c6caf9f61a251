/*
 * Maps tutorial ids to scene scripts and turns one into a playable list of steps. Constructing a
 * scene looks its id up in a static table and calls the member function found there, which only
 * records steps and closing work; the base class plays them later by number. The shared opening
 * and closing helpers append steps too, so a script calls them in playing order.
 */
#include "tutorial/logic/type/story/story_scenes.h"

#include "tutorial/tutorial_enum.h"

namespace vesk::tutorial::logic::type::story {

const std::vector<story_scene::script>& story_scene::scripts() {
  static const std::vector<script> all = {
      {tutorial_enum::TYPE_INTRO_REMEMBRANCE, "intro_remembrance", &story_scene::intro_remembrance},
      {tutorial_enum::TYPE_INTRO, "intro", &story_scene::intro},
      {tutorial_enum::TYPE_DRAGON_STONE, "dragon_stone", &story_scene::dragon_stone},
      {tutorial_enum::TYPE_DRAGON_CLEAR, "dragon_crystal", &story_scene::dragon_clear},
      {tutorial_enum::TYPE_TRIAL_INTRO, "trial_intro", &story_scene::trial_intro},
      {tutorial_enum::TYPE_TRIAL_CLEAR, "trial_clear", &story_scene::trial_clear},
      {tutorial_enum::TYPE_TRIAL, "trial", &story_scene::trial},
  };
  return all;
}

// The first match wins, so an id repeated in the table would hide its later row.
const story_scene::script& story_scene::script_of(int in_id) {
  for (const auto& s : scripts()) {
    if (s.id == in_id) return s;
  }
  // Only the installer makes scenes, and only for ids().
  static const script none{0, "", nullptr};
  return none;
}

std::vector<int> story_scene::ids() {
  std::vector<int> out;
  for (const auto& s : scripts()) out.push_back(s.id);
  return out;
}

story_scene::story_scene(int in_id, ui::tutorial* in_tutorial)
    : type_scripted_scene(in_id, in_tutorial, script_of(in_id).name) {
  // With an unknown id play is null, no step is recorded and set_step returns false for any
  // number.
  if (const auto play = script_of(in_id).play) (this->*play)();
}

void story_scene::menu_opening() {
  opening();
  cue(tutorial_enum::STATE_DRAGON_STONE_INIT);
  cue(tutorial_enum::STATE_DRAGON_STONE_APPEAR);
  cue(tutorial_enum::STATE_INTRO_CHARACTER_WALK);
}

void story_scene::lead_to_menu(int in_find_menu) {
  cue(tutorial_enum::STATE_SHOW_UI, 1000);
  // This must stay directly before the spotlight, which masks with the data handed to the step
  // after the find.
  send(in_find_menu);
  // The menu opens its feature and moves the scene on when used.
  spotlight();
}

}  // namespace vesk::tutorial::logic::type::story
