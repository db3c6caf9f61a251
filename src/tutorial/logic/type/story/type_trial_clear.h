#pragma once
// The scene after the first clear of the trial dungeon (tutorial 53), in the lobby's trial
// room: the onlooker leaves, the dragon crystal is shown and the party talks; the crystal
// then offers the infinity dungeon.
#include <cstdint>

#include "tutorial/logic/type/story/type_story.h"

namespace vesk::tutorial::logic::type::story {

class type_trial_clear : public type_story {
 public:
  int STEP_START = -1;
  int STEP_SHOW_ONLOOKER = -1;
  int STEP_TALK_ONLOOKER_1 = -1;
  int STEP_TALK_ONLOOKER_2 = -1;
  int STEP_HIDE_ONLOOKER = -1;
  int STEP_SHOW_CRYSTAL = -1;
  int STEP_FIND_PET1_1 = -1;
  int STEP_TALK_PET1_1 = -1;
  int STEP_FIND_PET2_1 = -1;
  int STEP_TALK_PET2_1 = -1;
  int STEP_SHAKE = -1;
  int STEP_FIND_PET1_2 = -1;
  int STEP_TALK_PET1_2 = -1;
  int STEP_FIND_HERO_1 = -1;
  int STEP_TALK_HERO_1 = -1;
  int STEP_END = -1;

  explicit type_trial_clear(ui::tutorial* in_tutorial);

  bool set_step(int in_step, const std::any& in_data) override;
  bool end(bool in_is_skip) override;
  std::string name() const override { return "trial_clear"; }

 protected:
  bool set_index() override;
};

}  // namespace vesk::tutorial::logic::type::story
