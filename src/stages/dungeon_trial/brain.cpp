/*
 * Turns a state number into its state object; the brain's state changes rely on these numbers
 * agreeing with dungeon_trial_enum.
 */
#include "stages/dungeon_trial/brain.h"

#include "stages/dungeon_trial/game_data.h"
#include "stages/dungeon_trial/state/battle/state_battle.h"
#include "stages/dungeon_trial/state/battle/state_make_monster.h"
#include "stages/dungeon_trial/state/battle/state_monster_appear.h"
#include "stages/dungeon_trial/state/battle/state_monster_appear_move.h"
#include "stages/dungeon_trial/state/battle/state_trial_2nd.h"
#include "stages/dungeon_trial/state/intro/state_intro.h"
#include "stages/dungeon_trial/state/result/state_clear.h"
#include "stages/dungeon_trial/state/result/state_fail.h"
#include "stages/dungeon_trial/state/state_ready.h"
#include "stages/dungeon_trial/state/state_reset.h"
#include "stages/ingame_abstract/state/state_bridge.h"
#include "stages/ingame_abstract/state/state_idle.h"
#include "stages/ingame_abstract/state/state_tuto.h"

namespace vesk::stages::dungeon_trial {

brain::state_ptr brain::make_state(int in_type) {
  namespace ia = ingame_abstract::state;
  namespace st = dungeon_trial::state;
  // A type's place in this list is its state number, counted from 0: state_battle is 1,
  // state_trial_2nd is 9 and state_monster_appear_move is 12. A type inserted in the middle would
  // shift those after it, so that STATE_TRIAL_2ND, for one, would make a different state.
  return make_numbered<ia::state_idle, st::state_battle, st::state_make_monster, st::state_monster_appear,
                       ia::state_bridge, st::state_clear, st::state_fail, st::state_intro, ia::state_tuto,
                       st::state_trial_2nd, st::state_ready, st::state_reset, st::state_monster_appear_move>(in_type);
}

}  // namespace vesk::stages::dungeon_trial
