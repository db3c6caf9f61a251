#pragma once
// The trial scene (tutorial 52), in the lobby once the trial is open: the party walks in,
// the ground shakes, the heroine and two party pets talk, the interface comes back and the
// scene points at the trial menu, whose press opens the trial window and ends the scene.
#include <string>
#include <vector>

#include "tutorial/logic/type/story/type_menu_scene.h"

namespace vesk::tutorial::logic::type::story {

class type_trial : public type_menu_scene {
 public:
  int STEP_SHAKE = -1;
  int STEP_FIND_HERO_1 = -1;
  int STEP_TALK_HERO_1 = -1;
  int STEP_FIND_PET1_1 = -1;
  int STEP_TALK_PET1_1 = -1;
  int STEP_FIND_PET2_1 = -1;
  int STEP_TALK_PET2_1 = -1;

  explicit type_trial(ui::tutorial* in_tutorial);

  std::string name() const override { return "trial"; }

 protected:
  bool set_index() override;
  std::vector<scene_line> lines() const override;
  void own_step(int in_step) override;
};

}  // namespace vesk::tutorial::logic::type::story
