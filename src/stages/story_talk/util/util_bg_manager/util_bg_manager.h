#pragma once
// The scenery chooser of the story talk stage: background, field and weather by the
// running story tutorial (no decoration or effect: those stay -1). Owned by the stage;
// cleared when the stage goes.
#include "stages/ingame_abstract/util/util_bg_manager_picked.h"

namespace vesk::stages::story_talk::util::util_bg_manager {

class util_bg_manager : public ingame_abstract::util::util_bg_manager_picked {
 public:
  // The background, weather and field pickers; no decoration or effect picker.
  void init() override;
  // Picks background, weather and field (every refresh, whatever the level); false
  // once cleared.
  bool refresh(int in_stage_lv, bool in_is_boss_stage) override;
};

}  // namespace vesk::stages::story_talk::util::util_bg_manager
