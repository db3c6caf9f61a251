#pragma once
// Stage fail of the normal dungeons: the field is cleared (bullets, skill objects, the
// battle UI, the enemies), the player is set one stage back (at least 1, saved; the
// bests stay), the basic info saved, the fail word shown, then the fail walk after
// half a battle second. The rewards gathered in the run are
// not paid. The kind says which stage failed and adds its own steps.
#include <optional>

#include "common_lib/state/state.h"

namespace vesk::stages::ingame_abstract::dungeon_normal {
class stage_dungeon_normal_abstract;
}

namespace vesk::stages::ingame_abstract::dungeon_normal::state {

class state_stage_fail_abstract : public common_lib::state::state {
 public:
  static constexpr double WALK_BRIDGE_S = 0.5;
  static constexpr double FAIL_WORD_FADE_S = 0.7;

  void enter(common_lib::state::state_owner* in_owner) override;
  void execute(common_lib::state::state_owner*, double) override {}
  void exit(common_lib::state::state_owner*) override {}
  void dispose() override {}

 protected:
  // The stage that failed; none (nothing happens) without what it is read from.
  virtual std::optional<int> failed_stage(stage_dungeon_normal_abstract& in_stage) const = 0;
  // The stage the player is set to after failing in_stage: one back, at least 1.
  virtual int stage_after_fail(int in_stage) const { return in_stage > 1 ? in_stage - 1 : 1; }
  // After the stat popup is hidden, before the walk is bridged to.
  virtual void after_fail(stage_dungeon_normal_abstract&) {}
};

}  // namespace vesk::stages::ingame_abstract::dungeon_normal::state
