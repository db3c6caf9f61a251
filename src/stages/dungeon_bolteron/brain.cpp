/*
 * Turns a state number into a newly made state object. The climb's own reset formation is handled
 * directly, and the other numbers go to the factory shared with the normal dungeons.
 */
#include "stages/dungeon_bolteron/brain.h"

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

namespace vesk::stages::dungeon_bolteron {

brain::state_ptr brain::make_state(int in_type) {
  namespace st = dungeon_bolteron::state;
  // Number 15 is added by this climb after the shared numbers, so it is answered before the shared
  // factory is asked.
  if (in_type == dungeon_bolteron_enum::STATE_RESET_FORMATION) return std::make_shared<st::state_reset_formation>();
  // The classes are matched by position, so their order must stay the same as in the base class
  // list in brain.h. The void holds the place of a state for which this climb names no class;
  // removing it would shift the classes behind it.
  return make_normal_state<st::state_battle, st::state_make_monster, st::state_monster_appear, st::state_run,
                           st::state_result, st::state_stage_clear, void, st::state_stage_fail,
                           st::state_stage_fail_move, st::state_intro_run, st::state_monster_appear_move,
                           st::state_monster_appear_again, st::state_boss_ready>(in_type);
}

}  // namespace vesk::stages::dungeon_bolteron
