#pragma once
// The trial scene (tutorial 52), in the lobby once the trial is open: the party walks in,
// the ground shakes, the heroine and two party pets talk, the interface comes back and the
// scene points at the trial menu, whose press opens the trial window and ends the scene.
#include <cstdint>

#include "tutorial/logic/type/story/type_story.h"

namespace vesk::tutorial::logic::type::story {

class type_trial : public type_story {
 public:
  int STEP_START = -1;
  int STEP_INIT = -1;
  int STEP_APPEAR = -1;
  int STEP_CHARACTER_WALK = -1;
  int STEP_SHAKE = -1;
  int STEP_FIND_HERO_1 = -1;
  int STEP_TALK_HERO_1 = -1;
  int STEP_FIND_PET1_1 = -1;
  int STEP_TALK_PET1_1 = -1;
  int STEP_FIND_PET2_1 = -1;
  int STEP_TALK_PET2_1 = -1;
  int STEP_SHOW_UI = -1;
  int STEP_FIND_TRIAL_MENU = -1;
  int STEP_SHOW_TRIAL_MENU = -1;
  int STEP_END = -1;

  explicit type_trial(ui::tutorial* in_tutorial);

  bool set_step(int in_step, const std::any& in_data) override;
  bool end(bool in_is_skip) override;
  std::string name() const override { return "trial"; }

 protected:
  bool set_index() override;
};

}  // namespace vesk::tutorial::logic::type::story
