#pragma once
// The scenery planner of the main and infinity dungeons: the background is chosen for
// every stage; the field, sky decoration, background effect and weather change only
// when the stage moves into another chapter of ten stages. Made with the controller,
// cleared with it.
#include "stages/ingame_abstract/util/util_bg_manager_picked.h"

namespace vesk::stages::ingame_abstract::util {

class util_bg_manager : public util_bg_manager_picked {
 public:
  void init() override;
  // False once cleared; else the choice for this stage (true).
  bool refresh(int in_stage_lv, bool in_is_boss_stage) override;
};

}  // namespace vesk::stages::ingame_abstract::util
