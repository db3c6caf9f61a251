#pragma once
// Stage clear of the bolteron climb: the run's rewards paid once and the basic records
// saved (no clear mission counts a level of the climb), then the result after half a
// battle second; the party does not walk off.
#include "stages/ingame_abstract/dungeon_normal/state/state_stage_clear_abstract.h"

namespace vesk::stages::dungeon_bolteron::state {

class state_stage_clear : public ingame_abstract::dungeon_normal::state::state_stage_clear_abstract {
 public:
  // The climb counts in no stage-clear mission of its own.
  static constexpr int MISSION_NONE = -1;

  state_stage_clear() : state_stage_clear_abstract(MISSION_NONE) {}
  void enter(common_lib::state::state_owner* in_owner) override;
};

}  // namespace vesk::stages::dungeon_bolteron::state
