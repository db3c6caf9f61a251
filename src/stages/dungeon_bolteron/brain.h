#pragma once
// The brain of the bolteron climb: one state object per number 0 to 15 of
// dungeon_bolteron_enum, made once and reused for the life of the stage, and the run
// data of stage 21. It has no tutorial states.
#include <memory>

#include "stages/dungeon_bolteron/dungeon_bolteron_enum.h"
#include "stages/dungeon_bolteron/game_data.h"
#include "stages/dungeon_bolteron/state/state_battle.h"
#include "stages/dungeon_bolteron/state/state_boss_ready.h"
#include "stages/dungeon_bolteron/state/state_intro_run.h"
#include "stages/dungeon_bolteron/state/state_make_monster.h"
#include "stages/dungeon_bolteron/state/state_monster_appear.h"
#include "stages/dungeon_bolteron/state/state_monster_appear_again.h"
#include "stages/dungeon_bolteron/state/state_monster_appear_move.h"
#include "stages/dungeon_bolteron/state/state_reset_formation.h"
#include "stages/dungeon_bolteron/state/state_result.h"
#include "stages/dungeon_bolteron/state/state_run.h"
#include "stages/dungeon_bolteron/state/state_stage_clear.h"
#include "stages/dungeon_bolteron/state/state_stage_fail.h"
#include "stages/dungeon_bolteron/state/state_stage_fail_move.h"
#include "stages/ingame_abstract/dungeon_normal/brain_dungeon_normal_abstract.h"

namespace vesk::stages::dungeon_bolteron {

class brain final
    : public ingame_abstract::dungeon_normal::normal_kind_brain<
          dungeon_bolteron_enum, game_data, state::state_reset_formation, state::state_battle,
          state::state_make_monster, state::state_monster_appear, state::state_run, state::state_result,
          state::state_stage_clear, void, state::state_stage_fail, state::state_stage_fail_move, state::state_intro_run,
          state::state_monster_appear_move, state::state_monster_appear_again, state::state_boss_ready> {
 public:
  using normal_kind_brain::normal_kind_brain;
};

}  // namespace vesk::stages::dungeon_bolteron
