#pragma once
// The states of the fire mountain's brain: the act dungeons' shared act states, under
// their names here, and the fire mountain's own boss pause before act 5's battle.
#include "stages/ingame_abstract/act_dungeon/state/act_states.h"

namespace vesk::stages::dungeon_fire_mountain::state {

using common_lib::state::state_owner;
using ingame_abstract::act_dungeon::state::act_state;
using ingame_abstract::act_dungeon::state::state_battle;
using ingame_abstract::act_dungeon::state::state_intro_run;
using ingame_abstract::act_dungeon::state::state_make_monster;
using ingame_abstract::act_dungeon::state::state_monster_appear;
using ingame_abstract::act_dungeon::state::state_monster_appear_move;
using ingame_abstract::act_dungeon::state::state_reset_formation;
using ingame_abstract::act_dungeon::state::state_result;
using ingame_abstract::act_dungeon::state::state_run;
using ingame_abstract::act_dungeon::state::state_stage_clear;
using ingame_abstract::act_dungeon::state::state_stage_clear_move;
using ingame_abstract::act_dungeon::state::state_stage_fail;

// The boss pause: the party's surprise bubble and the boss music, after 1.5 s the boss
// word, after 2 s more the battle.
class state_boss_ready : public ingame_abstract::state::boss_pause_state {
 public:
  void enter(state_owner* in_owner) override;
  void execute(state_owner* in_owner, double in_elapsed) override;
};

}  // namespace vesk::stages::dungeon_fire_mountain::state
