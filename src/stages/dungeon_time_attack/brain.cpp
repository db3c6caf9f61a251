/*
 * Maps a state number to its state object by position in a type list, so the list must keep the
 * numbering of dungeon_time_attack_enum: STATE_RUN is 5 and state_run stands sixth. Inserting or
 * reordering a type shifts the numbers behind it.
 */
#include "stages/dungeon_time_attack/brain.h"

#include "stages/dungeon_time_attack/game_data.h"
#include "stages/dungeon_time_attack/state/time_attack_states.h"
#include "stages/ingame_abstract/state/state_bridge.h"
#include "stages/ingame_abstract/state/state_idle.h"

namespace vesk::stages::dungeon_time_attack {

brain::state_ptr brain::make_state(int in_type) {
  namespace ia = ingame_abstract::state;
  namespace st = dungeon_time_attack::state;
  // Number 10 (the boss pause) has no state.
  return make_numbered<ia::state_idle, st::state_battle, st::state_make_monster, st::state_monster_appear,
                       ia::state_bridge, st::state_run, st::state_result, st::state_intro_run,
                       st::state_monster_appear_move, st::state_monster_appear_again>(in_type);
}

}  // namespace vesk::stages::dungeon_time_attack
