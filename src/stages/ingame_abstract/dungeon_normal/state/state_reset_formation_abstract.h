#pragma once
// Reset formation of the normal dungeons, before the boss act: the ground scrolls for
// one battle second while the party walks to its new home places, then the run state
// (or a tutorial the kind starts first).
#include "common_lib/state/state.h"

namespace vesk::stages::ingame_abstract::dungeon_normal {
class stage_dungeon_normal_abstract;
}

namespace vesk::stages::ingame_abstract::dungeon_normal::state {

class state_reset_formation_abstract : public common_lib::state::state {
 public:
  static constexpr double DURATION = 1;

  void enter(common_lib::state::state_owner* in_owner) override;
  void execute(common_lib::state::state_owner* in_owner, double in_elapsed) override;
  void exit(common_lib::state::state_owner* in_owner) override;
  void dispose() override {}

 protected:
  // Once the walk is over: true when a tutorial took over.
  virtual bool start_tuto_after_walk(stage_dungeon_normal_abstract&) { return false; }

 private:
  double time_ = 0;
  double vel_ = 0;
};

}  // namespace vesk::stages::ingame_abstract::dungeon_normal::state
