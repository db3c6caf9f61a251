#pragma once
// The scenery chooser of the story talk stage: background, field and weather by the
// running story tutorial (no decoration or effect: those stay -1). Owned by the stage;
// cleared when the stage goes.
#include <memory>

#include "stages/ingame_abstract/util/util_bg_manager_abstract.h"

namespace vesk::stages::story_talk::util::util_bg_manager {

class util_bg;
class util_bg_field;
class util_bg_particle;

class util_bg_manager : public ingame_abstract::util::util_bg_manager_abstract {
 public:
  util_bg_manager();
  ~util_bg_manager() override;

  void init() override;
  // Picks background, weather and field (every refresh, whatever the level); false
  // once cleared.
  bool refresh(int in_stage_lv, bool in_is_boss_stage) override;
  // Releases the pickers; every type and the level back to -1.
  bool clear() override;

 private:
  std::unique_ptr<util_bg> util_bg_;
  std::unique_ptr<util_bg_field> util_bg_field_;
  std::unique_ptr<util_bg_particle> util_bg_particle_;
};

}  // namespace vesk::stages::story_talk::util::util_bg_manager
