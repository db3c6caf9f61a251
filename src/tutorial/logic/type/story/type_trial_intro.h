#pragma once
// The move into the trial room (tutorial 31), in the lobby after the first clear of the
// dragon dungeon: behind a white curtain the lobby becomes the trial room, the party, Zevi
// and the onlooker talk, and the scene points at the start button, which leads into the
// main dungeon beyond stage 1000. While it runs the battles count it as a battle tutorial.
#include <cstdint>

#include "tutorial/logic/type/story/type_story.h"

namespace vesk::tutorial::logic::type::story {

class type_trial_intro : public type_story {
 public:
  static constexpr double CURTAIN_HIDE_SEC = 2;
  static constexpr double BGM_LEVEL = 2.5;
  int STEP_START = -1;
  int STEP_HIDE_CURTAIN = -1;
  int STEP_SHOW_CHARACTER = -1;
  int STEP_NOTICE_1 = -1;
  int STEP_FIND_HERO_1 = -1;
  int STEP_TALK_HERO_1 = -1;
  int STEP_FIND_PET1_1 = -1;
  int STEP_TALK_PET1_1 = -1;
  int STEP_TALK_ONLOOKER_1 = -1;
  int STEP_SURPRISE_1 = -1;
  int STEP_SHOW_ONLOOKER = -1;
  int STEP_TALK_ONLOOKER_2 = -1;
  int STEP_FIND_HERO_2 = -1;
  int STEP_TALK_HERO_2 = -1;
  int STEP_TALK_ONLOOKER_3 = -1;
  int STEP_TALK_ONLOOKER_4 = -1;
  int STEP_FIND_PET1_2 = -1;
  int STEP_TALK_PET1_2 = -1;
  int STEP_TALK_ONLOOKER_5 = -1;
  int STEP_TALK_ONLOOKER_6 = -1;
  int STEP_FIND_PET1_3 = -1;
  int STEP_TALK_PET1_3 = -1;
  int STEP_FIND_HERO_3 = -1;
  int STEP_TALK_HERO_3 = -1;
  int STEP_FIND_PET2_1 = -1;
  int STEP_TALK_PET2_1 = -1;
  int STEP_TALK_ONLOOKER_7 = -1;
  int STEP_FIND_HERO_4 = -1;
  int STEP_TALK_HERO_4 = -1;
  int STEP_TALK_ONLOOKER_8 = -1;
  int STEP_TALK_ONLOOKER_9 = -1;
  int STEP_FIND_PET1_4 = -1;
  int STEP_TALK_PET1_4 = -1;
  int STEP_TALK_ONLOOKER_10 = -1;
  int STEP_TALK_ONLOOKER_11 = -1;
  int STEP_TALK_ONLOOKER_12 = -1;
  int STEP_HIDE_ONLOOKER = -1;
  int STEP_SHOW_DOCUMENT = -1;
  int STEP_FIND_PET1_5 = -1;
  int STEP_TALK_PET1_5 = -1;
  int STEP_HIDE_DOCUMENT = -1;
  int STEP_FIND_PET1_6 = -1;
  int STEP_TALK_PET1_6 = -1;
  int STEP_TALK_PET1_6_2 = -1;
  int STEP_FIND_HERO_5 = -1;
  int STEP_TALK_HERO_5 = -1;
  int STEP_FIND_PET2_2 = -1;
  int STEP_TALK_PET2_2 = -1;
  int STEP_FIND_ZEVI_1 = -1;
  int STEP_TALK_ZEVI_1 = -1;
  int STEP_TALK_ZEVI_1_2 = -1;
  int STEP_FIND_PET2_3 = -1;
  int STEP_TALK_PET2_3 = -1;
  int STEP_FIND_HERO_6 = -1;
  int STEP_TALK_HERO_6 = -1;
  int STEP_FIND_PET1_7 = -1;
  int STEP_TALK_PET1_7 = -1;
  int STEP_FIND_HERO_7 = -1;
  int STEP_TALK_HERO_7 = -1;
  int STEP_FIND_START_BTN = -1;
  int STEP_SHOW_START_BTN = -1;
  int STEP_END = -1;

  explicit type_trial_intro(ui::tutorial* in_tutorial);

  bool set_step(int in_step, const std::any& in_data) override;
  bool end(bool in_is_skip) override;
  std::string name() const override { return "trial_intro"; }

 protected:
  bool set_index() override;
};

}  // namespace vesk::tutorial::logic::type::story
