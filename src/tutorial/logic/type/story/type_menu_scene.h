#pragma once
// The lobby scenes that lead to a menu (the dragon stone, the trial): the scene's set
// is dressed (its init and appear cues), the party walks in, the scene plays its own
// lines and cues, the interface comes back and the scene points at the menu, whose use
// opens the feature and ends the scene. A kind numbers these steps with its own between
// STEP_CHARACTER_WALK and STEP_SHOW_UI and lists its lines and further cues.
#include <any>
#include <vector>

#include "tutorial/logic/type/story/type_story.h"

namespace vesk::tutorial::logic::type::story {

class type_menu_scene : public type_story {
 public:
  int STEP_START = -1;
  int STEP_INIT = -1;
  int STEP_APPEAR = -1;
  int STEP_CHARACTER_WALK = -1;
  int STEP_SHOW_UI = -1;
  int STEP_FIND_MENU = -1;
  int STEP_SHOW_MENU = -1;
  int STEP_END = -1;

  bool set_step(int in_step, const std::any& in_data) override;
  // The common end, then "complete" reported.
  bool end(bool in_is_skip) override;

 protected:
  // in_find_menu: the request that finds the menu the scene leads to.
  type_menu_scene(int in_type, ui::tutorial* in_tutorial, int in_find_menu);
  virtual std::vector<scene_line> lines() const = 0;
  // The kind's cues besides the common ones (init, appear, walk).
  virtual std::vector<scene_cue> more_cues() const { return {}; }
  // A step that is none of the above; nothing by default.
  virtual void own_step(int /*in_step*/) {}

 private:
  int find_menu_;
};

}  // namespace vesk::tutorial::logic::type::story
