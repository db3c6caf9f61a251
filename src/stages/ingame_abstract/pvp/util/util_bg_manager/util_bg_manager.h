#pragma once
// The arena's scenery plan: whatever the level, the arena background (312), no
// decoration, no background effect, smoke (3) and no field. Made with the controller.
#include "stages/ingame_abstract/util/util_bg_manager_abstract.h"

namespace vesk::stages::ingame_abstract::pvp::util {

class util_bg_manager : public ingame_abstract::util::util_bg_manager_abstract {
 public:
  static constexpr int BG_TYPE = 312;
  static constexpr int BG_PARTICLE_TYPE = 3;

  bool refresh(int in_stage_lv, bool in_is_boss_stage) override;
};

}  // namespace vesk::stages::ingame_abstract::pvp::util
