/*
 * Turns state numbers into new state objects for the act dungeons, matching the kind's own reset
 * number first and the shared states after it.
 */
#include "stages/ingame_abstract/act_dungeon/brain_act_dungeon_abstract.h"

#include "stages/ingame_abstract/act_dungeon/state/act_states.h"
#include "stages/ingame_abstract/state/state_bridge.h"
#include "stages/ingame_abstract/state/state_idle.h"

namespace vesk::stages::ingame_abstract::act_dungeon {

std::shared_ptr<ingame_abstract::state::state_bridge> brain_act_dungeon_abstract::get_bridge_state() const {
  return bridge_at(act_dungeon_enum::STATE_BRIDGE);
}

brain_act_dungeon_abstract::state_ptr brain_act_dungeon_abstract::make_state(int in_type) {
  namespace ia = ingame_abstract::state;
  namespace st = act_dungeon::state;
  if (in_type == info_.state_reset_formation) return std::make_shared<st::state_reset_formation>();
  // A type's place in this list is its number: state_idle is 0, state_battle 1,
  // state_monster_appear_move 11. Inserting or swapping a type would break the match with
  // act_dungeon_enum.
  return make_numbered<ia::state_idle, st::state_battle, st::state_make_monster, ia::state_bridge, st::state_run,
                       st::state_result, st::state_stage_clear, st::state_stage_clear_move, st::state_stage_fail,
                       st::state_intro_run, st::state_monster_appear, st::state_monster_appear_move>(in_type);
}

}  // namespace vesk::stages::ingame_abstract::act_dungeon
