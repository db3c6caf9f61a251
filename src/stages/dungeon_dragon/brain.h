#pragma once
// The brain of the dragon hunt: states 0 to 8 of dungeon_dragon_enum (5 has none) and
// the hunt's run data.
#include <memory>

#include "stages/dungeon_dragon/dungeon_dragon_enum.h"
#include "stages/dungeon_dragon/game_data.h"
#include "stages/ingame_abstract/brain_abstract.h"

namespace vesk::stages::dungeon_dragon {

class brain : public ingame_abstract::numbered_brain<dungeon_dragon_enum, game_data, dungeon_dragon_enum::STATE_INTRO> {
 public:
  explicit brain(common_lib::state::state_owner* in_owner) : numbered_brain(in_owner) { construct(); }

  bool set_monster_appear_state() override { return change_state(dungeon_dragon_enum::STATE_MONSTER_APPEAR); }

 protected:
  state_ptr make_state(int in_type) override;
};

}  // namespace vesk::stages::dungeon_dragon
