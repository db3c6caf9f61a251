#pragma once
// The arena fight's brain: the states 0 to 11 of pvp_enum (5 has none), made
// once per visit and disposed with it, and the fight's run data.
#include <memory>

#include "stages/ingame_abstract/brain_abstract.h"
#include "stages/ingame_abstract/pvp/game_data.h"
#include "stages/ingame_abstract/pvp/pvp_enum.h"

namespace vesk::stages::ingame_abstract::pvp {

class brain : public ingame_abstract::numbered_brain<pvp_enum, game_data, pvp_enum::STATE_INTRO> {
 public:
  using en = pvp_enum;
  explicit brain(common_lib::state::state_owner* in_owner) : numbered_brain(in_owner) {}

  bool set_monster_appear_state() override { return change_state(en::STATE_MONSTER_APPEAR); }

 protected:
  state_ptr make_state(int in_type) override;
};

}  // namespace vesk::stages::ingame_abstract::pvp
