#pragma once
// The onlooker's remark at the start of the third act of a level-1 trial run (tutorial 26).
#include "logic/lang/lang_enum.h"
#include "tutorial/logic/type/story/type_onlooker_remark.h"
#include "tutorial/tutorial_enum.h"

namespace vesk::tutorial::logic::type::story {

class type_trial_3rd_start : public type_onlooker_remark {
 public:
  explicit type_trial_3rd_start(ui::tutorial* in_tutorial)
      : type_onlooker_remark(tutorial_enum::TYPE_TRIAL_3RD_START, in_tutorial,
                             &vesk::logic::lang::lang_enum::STORY_TRIAL_3RD_1, "trial_3rd_start") {}
};

}  // namespace vesk::tutorial::logic::type::story
