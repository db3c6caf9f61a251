#pragma once
// The background rule of the main dungeon: a fixed picture per ten stages (a cycle of
// seven from stage 41, the boss picture on a boss stage up to 1000, the devildom cycle
// above 1000). No randomness.
#include "stages/ingame_abstract/util/util_bg_abstract.h"

namespace vesk::stages::ingame_abstract::util {

class util_bg : public ingame_abstract::util::util_bg_abstract {
 public:
  int refresh(int in_bg_type, int in_stage_lv, int in_excluded_type, bool in_is_boss_stage) override;
};

}  // namespace vesk::stages::ingame_abstract::util
