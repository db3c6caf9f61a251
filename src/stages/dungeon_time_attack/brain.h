#pragma once
// The brain of the time attack: one state object per number 0 to 9 of
// dungeon_time_attack_enum (10 has none), made once and kept for the life of the
// stage's contents, and the time attack's run data.
#include <memory>

#include "stages/dungeon_time_attack/dungeon_time_attack_enum.h"
#include "stages/dungeon_time_attack/game_data.h"
#include "stages/dungeon_time_attack/state/time_attack_states.h"
#include "stages/ingame_abstract/brain_abstract.h"
#include "stages/ingame_abstract/state/state_bridge.h"
#include "stages/ingame_abstract/state/state_idle.h"

namespace vesk::stages::dungeon_time_attack {

// The states in number order; number 10 (the boss pause) has none.
class brain final
    : public ingame_abstract::listed_brain<
          dungeon_time_attack_enum, game_data, dungeon_time_attack_enum::STATE_INTRO_RUN,
          ingame_abstract::state::state_idle, state::state_battle, state::state_make_monster,
          state::state_monster_appear, ingame_abstract::state::state_bridge, state::state_run, state::state_result,
          state::state_intro_run, state::state_monster_appear_move, state::state_monster_appear_again> {
 public:
  using en = dungeon_time_attack_enum;
  using listed_brain::listed_brain;

  bool set_monster_appear_state() override { return change_state(en::STATE_MONSTER_APPEAR); }
  bool set_monster_appear_again_state() override { return change_state(en::STATE_MONSTER_APPEAR_AGAIN); }
  bool set_make_monster_state() override { return change_state(en::STATE_MAKE_MONSTER); }
};

}  // namespace vesk::stages::dungeon_time_attack
