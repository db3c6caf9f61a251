#pragma once
// The remembered opening (tutorial 51): a flashback played once from the login, before
// the player first reaches the world. Over a black screen a notice; then, on the
// story-talk stage, pet 50 (Aaron) and Zuzur talk, Aaron looses two volleys and walks
// off, the curtain falls, a closing notice shows and the game goes to the world.
#include "tutorial/logic/type/story/type_story.h"

namespace vesk::tutorial::logic::type::story {

class type_intro_remembrance : public type_story {
 public:
  static constexpr int PET_AARON = 50;
  static constexpr int VOLLEY_COUNT = 50;
  static constexpr double CURTAIN_SEC = 2.5;
  static constexpr double END_CURTAIN_SEC = 1;

  int STEP_START = -1;
  int STEP_MOVE_STAGE = -1;
  int STEP_HIDE_CURTAIN = -1;
  int STEP_FIND_AARON_1 = -1;
  int STEP_TALK_AARON_1 = -1;
  int STEP_FIND_ZUZUR_1 = -1;
  int STEP_TALK_ZUZUR_1 = -1;
  int STEP_FIND_AARON_2 = -1;
  int STEP_TALK_AARON_2 = -1;
  int STEP_FIND_ZUZUR_2 = -1;
  int STEP_TALK_ZUZUR_2 = -1;
  int STEP_USE_SKILL_AARON = -1;
  int STEP_USE_SKILL_AARON2 = -1;
  int STEP_USE_SKILL_THUNDER_BLACK = -1;
  int STEP_MOVE_AARON = -1;
  int STEP_CURTAIN_SHOW = -1;
  int STEP_SHOW_NOTICE = -1;
  int STEP_END = -1;

  explicit type_intro_remembrance(ui::tutorial* in_tutorial);

  bool set_step(int in_step, const std::any& in_data) override;
  // The common end, the effect atlas dropped, then a 1 s black curtain into the world.
  bool end(bool in_is_skip) override;
  std::string name() const override { return "intro_remembrance"; }

 protected:
  bool set_index() override;
};

}  // namespace vesk::tutorial::logic::type::story
