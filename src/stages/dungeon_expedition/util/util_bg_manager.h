#pragma once
// The scenery planner of the expedition stage: each watched dungeon's background, decoration
// and weather are facts of its stage kind's descriptor (its .scenery, VESK_STAGE_KIND in
// stage_dungeon_expedition.cpp). A dungeon whose descriptor fixes no weather draws none, smoke
// or rain anew on each visit; no field and no background effect. Made with the stage's
// controller.
#include "stages/ingame_abstract/util/util_bg_manager_abstract.h"

namespace vesk::stages::dungeon_expedition::util {

class util_bg_manager : public ingame_abstract::util::util_bg_manager_abstract {
 public:
  bool refresh(int in_stage_lv, bool in_is_boss_stage) override;

  // The background type the stage id's descriptor fixes; -1 for an id that fixes none (or
  // that nothing registered).
  static int bg_type_of(int in_stage_id);
  // The decoration type the descriptor fixes; -1 for none.
  static int bg_deco_type_of(int in_stage_id);
  // The weather of a visit: the one the descriptor fixes, else 0, 3 (smoke) or 1 (rain) at
  // random, other than in_excluded.
  static int bg_particle_of(int in_stage_id, int in_excluded);
};

}  // namespace vesk::stages::dungeon_expedition::util
