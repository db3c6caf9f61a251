#pragma once
// The scenery planner of the expedition stage: each watched dungeon has one fixed
// background (28 -> 302, 29 -> 303, 30 -> 308, 32 -> 311); the slime rooms (29, 30)
// have no weather, the cursed door and the golem room none, smoke or rain, drawn anew
// on each visit. No field and no background effect. Made with the stage's controller.
#include "stages/ingame_abstract/util/util_bg_manager_abstract.h"

namespace vesk::stages::dungeon_expedition::util {

class util_bg_manager : public ingame_abstract::util::util_bg_manager_abstract {
 public:
  bool refresh(int in_stage_lv, bool in_is_boss_stage) override;

  // The background type of an expedition stage id; -1 for another id.
  static int bg_type_of(int in_stage_id);
  // The weather of a visit: 0 for the slime rooms, else 0, 3 (smoke) or 1 (rain) at
  // random, other than in_excluded.
  static int bg_particle_of(int in_stage_id, int in_excluded);
};

}  // namespace vesk::stages::dungeon_expedition::util
