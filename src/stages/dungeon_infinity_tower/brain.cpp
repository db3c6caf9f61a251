/*
 * Builds the tower's state object for a given state number.
 */
#include "stages/dungeon_infinity_tower/brain.h"

#include "stages/dungeon_infinity_tower/game_data.h"
#include "stages/dungeon_infinity_tower/state/floor_states.h"
#include "stages/ingame_abstract/state/state_bridge.h"
#include "stages/ingame_abstract/state/state_idle.h"

namespace vesk::stages::dungeon_infinity_tower {

brain::state_ptr brain::make_state(int in_type) {
  namespace ia = ingame_abstract::state;
  namespace st = dungeon_infinity_tower::state;
  // The position in this list is the state number: state_idle is 0, state_battle 1,
  // state_stage_move 10. Keep the order equal to dungeon_infinity_tower_enum and to the list in
  // the class declaration.
  return make_numbered<ia::state_idle, st::state_battle, st::state_make_monster, ia::state_bridge, st::state_result,
                       st::state_stage_clear, st::state_stage_clear_move, st::state_stage_fail,
                       st::state_stage_fail_move, st::state_intro_run, st::state_stage_move>(in_type);
}

}  // namespace vesk::stages::dungeon_infinity_tower
