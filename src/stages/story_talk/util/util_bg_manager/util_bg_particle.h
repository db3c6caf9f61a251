#pragma once
// The weather picker of the story talk stage: it answers by the running story tutorial
// (the stage-400 talk or the prologue), -1 for any other.
#include "stages/ingame_abstract/util/util_bg_abstract.h"

namespace vesk::stages::story_talk::util::util_bg_manager {

class util_bg_particle : public ingame_abstract::util::util_bg_abstract {
 public:
  int refresh(int in_bg_type, int in_stage_lv, int in_excluded_type, bool in_is_boss_stage) override;
};

}  // namespace vesk::stages::story_talk::util::util_bg_manager
