#pragma once
// The onlooker's line at the second act of a level-1 trial run (tutorial 25). It is never
// recorded, so it plays at every such act, also after a skip.
#include <cstdint>

#include "tutorial/logic/type/story/type_story.h"

namespace vesk::tutorial::logic::type::story {

class type_trial_2nd_start : public type_story {
 public:
  int STEP_START = -1;
  int STEP_TALK_ONLOOKER = -1;
  int STEP_END = -1;

  explicit type_trial_2nd_start(ui::tutorial* in_tutorial);

  bool set_step(int in_step, const std::any& in_data) override;
  bool end(bool in_is_skip) override;
  std::string name() const override { return "trial_2nd_start"; }

 protected:
  bool set_index() override;
  // Records nothing: the scene plays again at every such act.
  bool push_data() override { return false; }
};

}  // namespace vesk::tutorial::logic::type::story
