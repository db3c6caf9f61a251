#pragma once
// The brain of the infinity tower: one state object per number 0 to 10 of
// dungeon_infinity_tower_enum, made once and kept for the life of the stage's contents,
// and the tower's run data. It has no tutorial, boss-ready or monster-appear states.
#include <memory>

#include "stages/dungeon_infinity_tower/dungeon_infinity_tower_enum.h"
#include "stages/dungeon_infinity_tower/game_data.h"
#include "stages/dungeon_infinity_tower/state/floor_states.h"
#include "stages/ingame_abstract/brain_abstract.h"
#include "stages/ingame_abstract/state/state_bridge.h"
#include "stages/ingame_abstract/state/state_idle.h"

namespace vesk::stages::dungeon_infinity_tower {

class brain final : public ingame_abstract::listed_brain<
                        dungeon_infinity_tower_enum, game_data, dungeon_infinity_tower_enum::STATE_INTRO_RUN,
                        ingame_abstract::state::state_idle, state::state_battle, state::state_make_monster,
                        ingame_abstract::state::state_bridge, state::state_result, state::state_stage_clear,
                        state::state_stage_clear_move, state::state_stage_fail, state::state_stage_fail_move,
                        state::state_intro_run, state::state_stage_move> {
 public:
  using listed_brain::listed_brain;

  bool set_make_monster_state() override { return change_state(dungeon_infinity_tower_enum::STATE_MAKE_MONSTER); }
};

}  // namespace vesk::stages::dungeon_infinity_tower
