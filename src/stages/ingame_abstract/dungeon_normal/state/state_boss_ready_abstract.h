#pragma once
// Boss ready of the normal dungeons: the party shows its surprise, the boss word comes
// after 1.5 battle seconds, and the battle 2 seconds later (or a tutorial the kind
// starts first).
#include "stages/ingame_abstract/state/run_steps.h"

namespace vesk::stages::ingame_abstract::dungeon_normal {
class stage_dungeon_normal_abstract;
}

namespace vesk::stages::ingame_abstract::dungeon_normal::state {

class state_boss_ready_abstract : public ingame_abstract::state::boss_pause_state {
 public:
  void enter(common_lib::state::state_owner* in_owner) override;
  void execute(common_lib::state::state_owner* in_owner, double in_elapsed) override;

 protected:
  // Before the battle starts: true when a tutorial took over.
  virtual bool start_tuto_before_battle(stage_dungeon_normal_abstract&) { return false; }
};

}  // namespace vesk::stages::ingame_abstract::dungeon_normal::state
