#pragma once
// The scenery planner of the main progression dungeon.
// TODO: the stage-level plan of backgrounds, decorations, effects, weather and fields;
// until it exists every stage plays on the first normal background and field.
#include "stages/ingame_abstract/util/util_bg_manager_abstract.h"

namespace vesk::stages::dungeon_story {

class util_bg_manager : public ingame_abstract::util::util_bg_manager_abstract {
 public:
  bool refresh(int in_stage_lv, bool in_is_boss_stage) override;
};

}  // namespace vesk::stages::dungeon_story
