#pragma once
// The one rule of the story talk pickers: the stage-400 talk's type, the prologue's
// type, or -1 (nothing) for any other tutorial or none.
#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "tutorial/tutorial_enum.h"

namespace vesk::stages::story_talk::util::util_bg_manager {

inline int pick_by_tutorial(int in_stage_400_type, int in_intro_type) {
  switch (logic::services::tutorial().current_type()) {
    case tutorial::tutorial_enum::TYPE_STAGE_400_END2:
      return in_stage_400_type;
    case tutorial::tutorial_enum::TYPE_INTRO_REMEMBRANCE:
      return in_intro_type;
    default:
      return -1;
  }
}

}  // namespace vesk::stages::story_talk::util::util_bg_manager
