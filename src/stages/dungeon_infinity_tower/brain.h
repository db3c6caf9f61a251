#pragma once
// The brain of the infinity tower: one state object per number 0 to 10 of
// dungeon_infinity_tower_enum, made once and kept for the life of the stage's contents,
// and the tower's run data. It has no tutorial, boss-ready or monster-appear states.
#include <memory>

#include "stages/dungeon_infinity_tower/dungeon_infinity_tower_enum.h"
#include "stages/dungeon_infinity_tower/game_data.h"
#include "stages/ingame_abstract/brain_abstract.h"

namespace vesk::stages::dungeon_infinity_tower {

class brain : public ingame_abstract::numbered_brain<dungeon_infinity_tower_enum, game_data,
                                                     dungeon_infinity_tower_enum::STATE_INTRO_RUN> {
 public:
  explicit brain(common_lib::state::state_owner* in_owner) : numbered_brain(in_owner) { construct(); }

  bool set_make_monster_state() override { return change_state(dungeon_infinity_tower_enum::STATE_MAKE_MONSTER); }

 protected:
  state_ptr make_state(int in_type) override;
};

}  // namespace vesk::stages::dungeon_infinity_tower
